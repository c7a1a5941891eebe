/*
 * Builds QIcons whose pixels are drawn by an SVG renderer at whatever size is asked for, not
 * scaled from one bitmap. SvgIcon loads the picture once and gives the renderer to an engine, and
 * the icon's copies share that renderer through clone.
 */
#include "platform/SvgIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <memory>

namespace kvo {

namespace {

class TSvgIconEngine final : public QIconEngine {
 public:
  explicit TSvgIconEngine(std::shared_ptr<QSvgRenderer> renderer) : Renderer(std::move(renderer)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State /*state*/) override {
    painter->save();
    // Disabled icons are drawn at 35 percent opacity; save and restore keep that opacity out of
    // the caller's painter.
    if (mode == QIcon::Disabled) painter->setOpacity(0.35);
    Renderer->render(painter, QRectF(rect));
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap result(size);
    // A new QPixmap holds undefined pixels, so it is cleared first wherever the SVG does not cover
    // it.
    result.fill(Qt::transparent);
    QPainter painter(&result);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return result;
  }

  QIconEngine* clone() const override { return new TSvgIconEngine(Renderer); }

 private:
  std::shared_ptr<QSvgRenderer> Renderer;
};

}  // namespace

QIcon SvgIcon(const QString& path) {
  auto renderer = std::make_shared<QSvgRenderer>(path);
  if (!renderer->isValid()) return {};
  return QIcon(new TSvgIconEngine(std::move(renderer)));
}

}  // namespace kvo
