#pragma once
// Help > About: the program's title, version and purpose.

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;

namespace kvo {

class TReadOnlyMemo;

inline constexpr const char* AboutBoxCaption = "About The KVO  Program";
inline constexpr int AboutVersionLineIndex = 3;

class TAboutBoxDialog final : public QDialog {
  Q_OBJECT

 public:
  // `version` is shown in full.
  explicit TAboutBoxDialog(const QString& version, QWidget* parent = nullptr);

  // Modal; the OK button has the focus.
  void Execute();

  TReadOnlyMemo* AboutInfoMemo;
  QFrame* BitmapPanel;
  QLabel* BitmapImage;
  QPushButton* OkBitBtn;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace kvo
