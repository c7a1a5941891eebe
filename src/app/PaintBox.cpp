/*
 * A widget that draws the graph into a cached image and paints that image. Render draws with the
 * caller's messages; a paint event redraws silently, and only when the cache is stale or no longer
 * matches the widget's size and pixel ratio.
 */
#include "app/PaintBox.h"

#include "app/GraphPicture.h"
#include "core/CapturedMessages.h"

#include <QPainter>

namespace kvo {

TPaintBox::TPaintBox(TProgramState& state, QWidget* parent) : QWidget(parent), State(state) {
  setObjectName(QStringLiteral("PaintBox"));
  // The widget covers every pixel itself, either with the image or with the white fill, so Qt need
  // not erase it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
  setMouseTracking(false);
  setMinimumSize(1, 1);
}

void TPaintBox::Render(TMessages& messages) {
  DrawPicture(messages);
  update();
}

void TPaintBox::DrawPicture(TMessages& messages) {
  Cache = RenderGraphImage(State, size(), devicePixelRatioF(), messages);
  Stale = false;
  ++Renders;
}

void TPaintBox::Invalidate() {
  Stale = true;
  update();
}

bool TPaintBox::CacheFits() const {
  // For example, after a resize to 800x600 on a screen with ratio 2.0, the cache fits only if its
  // device-independent size is 800x600 and its ratio is 2.0.
  return !Cache.isNull() && Cache.deviceIndependentSize().toSize() == size() &&
         qFuzzyCompare(Cache.devicePixelRatio(), devicePixelRatioF());
}

void TPaintBox::paintEvent(QPaintEvent* /*event*/) {
  if (Stale || !CacheFits()) {
    // A repaint for its own sake (expose, resize) says nothing: whatever the picture
    // would report was reported when it last changed.
    TCapturedMessages unused;
    DrawPicture(unused);
  }
  QPainter painter(this);
  if (Cache.isNull())
    painter.fillRect(rect(), Qt::white);
  else
    painter.drawImage(QPoint(0, 0), Cache);
}

void TPaintBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Marks the cache stale so that the next paint draws at the new size.
  Stale = true;
}

}  // namespace kvo
