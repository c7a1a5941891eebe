#pragma once
// The window shown while the program starts.

#include <QString>
#include <QWidget>

class QFrame;
class QLabel;

namespace kvo {

class TReadOnlyMemo;

inline constexpr int SplashMilliseconds = 3001;

// The maker's note after the version on the splash window.
inline constexpr const char* SplashMakerNote = "  -  written by the KVO developers";

class TSplashForm final : public QWidget {
  Q_OBJECT

 public:
  // `version` in full; the window shows it up to its second ".".
  explicit TSplashForm(const QString& version, QWidget* parent = nullptr);

  // Shows the window, keeps the events flowing until at least `milliseconds` have
  // passed, then hides it.
  void ShowFor(int milliseconds = SplashMilliseconds);

  QLabel* TitleLabel;
  QLabel* LoadingLabel;
  QFrame* MainGraphPanel;
  QLabel* SampleImage;
  TReadOnlyMemo* InfoMemo;
};

}  // namespace kvo
