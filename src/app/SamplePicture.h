#pragma once
// The picture of a sample graph in the splash window and the about box, and the panel
// that shows it in both.

#include <QPixmap>
#include <QSize>

class QFrame;
class QLabel;
class QWidget;

namespace kvo {

// The default problem, recomputed and drawn as the main window would draw it.
QPixmap SampleGraphPicture(const QSize& size);

// A sunken panel with the sample picture of `size` centred in it.
struct TSamplePanel {
  QFrame* Panel;
  QLabel* Picture;
};
TSamplePanel NewSamplePanel(const QSize& size, QWidget* parent);

}  // namespace kvo
