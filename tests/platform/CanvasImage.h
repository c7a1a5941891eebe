#pragma once
// Pictures drawn through the Qt canvas on an image, with the GUI application that Qt's
// text drawing needs.

#include "graph/Canvas.h"
#include "platform/QtCanvas.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <functional>

namespace kvo::test {

// The first suite that calls this creates the application for the whole test run.
inline void EnsureGuiApplication() {
  if (QGuiApplication::instance() == nullptr) {
    static int argc = 1;
    static char name[] = "platform_tests";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);  // lives for the whole test run
  }
}

// An image of the given size filled with `fill`, with everything `draw` does on it.
inline QImage PaintImage(int width, int height, const std::function<void(TCanvas&)>& draw,
                         QRgb fill = 0xFFFFFFFF) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(fill);
  QPainter painter(&image);
  TQtCanvas canvas(painter);
  draw(canvas);
  painter.end();
  return image;
}

}  // namespace kvo::test
