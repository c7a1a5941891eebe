#pragma once
// The drawing area of the main window. The graph is drawn into a cached image, which
// paint events only copy; the image is drawn again when the picture changes or the
// area's size or pixel density does.

#include "core/Messages.h"
#include "core/ProgramState.h"

#include <QImage>
#include <QWidget>

namespace kvo {

class TPaintBox final : public QWidget {
  Q_OBJECT

 public:
  TPaintBox(TProgramState& state, QWidget* parent = nullptr);

  // Draws the picture now, reporting through `messages`, and schedules a repaint.
  void Render(TMessages& messages);
  // Marks the picture out of date; the next paint draws it again silently.
  void Invalidate();

  const QImage& Picture() const { return Cache; }
  // How often the picture has been drawn; lets tests see that a repaint reused it.
  int RenderCount() const { return Renders; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool CacheFits() const;
  void DrawPicture(TMessages& messages);

  TProgramState& State;
  QImage Cache;
  bool Stale = true;
  int Renders = 0;
};

}  // namespace kvo
