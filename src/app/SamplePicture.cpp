/*
 * Builds a throwaway default program state, recomputes it and paints it onto a white image with
 * the same PaintGraph the main window uses. NewSamplePanel wraps that pixmap in a sunken frame.
 */
#include "app/SamplePicture.h"

#include "core/CapturedMessages.h"
#include "core/PaintGraph.h"
#include "core/ProgramState.h"
#include "core/Recompute.h"
#include "platform/QtCanvas.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace kvo {

QPixmap SampleGraphPicture(const QSize& size) {
  // expandedTo keeps the image at least 1x1, so an empty size still gives an image to paint on.
  QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image.fill(Qt::white);
  TProgramState state;
  TCapturedMessages ignored;  // the default problem has nothing to report
  RecomputeProblem(state, ignored);
  QPainter painter(&image);
  TQtCanvas canvas(painter);
  PaintGraph(canvas, image.width(), image.height(), state, ignored);
  // The painter is ended so that drawing is complete before the image is converted.
  painter.end();
  return QPixmap::fromImage(image);
}

TSamplePanel NewSamplePanel(const QSize& size, QWidget* parent) {
  auto* panel = new QFrame(parent);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(2);
  auto* picture = new QLabel(panel);
  picture->setPixmap(SampleGraphPicture(size));
  picture->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(picture);
  return {panel, picture};
}

}  // namespace kvo
