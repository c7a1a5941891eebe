#include "app/SamplePicture.h"

#include "core/CapturedMessages.h"
#include "core/PaintGraph.h"
#include "core/ProgramState.h"
#include "core/Recompute.h"
#include "platform/QtCanvas.h"

#include <QImage>
#include <QPainter>

namespace kvo {

QPixmap SampleGraphPicture(const QSize& size) {
  QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image.fill(Qt::white);
  TProgramState state;
  TCapturedMessages ignored;  // the default problem has nothing to report
  RecomputeProblem(state, ignored);
  QPainter painter(&image);
  TQtCanvas canvas(painter);
  PaintGraph(canvas, image.width(), image.height(), state, ignored);
  painter.end();
  return QPixmap::fromImage(image);
}

}  // namespace kvo
