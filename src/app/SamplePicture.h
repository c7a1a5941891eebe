#pragma once
// The picture of a sample graph in the splash window and the about box.

#include <QPixmap>
#include <QSize>

namespace kvo {

// The default problem, recomputed and drawn as the main window would draw it.
QPixmap SampleGraphPicture(const QSize& size);

}  // namespace kvo
