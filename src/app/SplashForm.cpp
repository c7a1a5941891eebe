/*
 * Builds the fixed-size frameless splash window: a raised title row, a sample graph picture that
 * takes the spare height, and a read-only two-line memo with the program title and the shortened
 * version. `ShowFor` centres the window on its screen, keeps events flowing in nested event loops
 * until the time has passed, then hides it.
 */
#include "app/SplashForm.h"

#include "app/Memo.h"
#include "app/SamplePicture.h"
#include "app/Version.h"
#include "app/VersionText.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace kvo {

namespace {

// These fixed client and picture sizes, in pixels, set the window size and the size handed to
// `NewSamplePanel`.
constexpr int ClientWidth = 533;
constexpr int ClientHeight = 544;
constexpr int PictureWidth = 497;
constexpr int PictureHeight = 380;

}  // namespace

TSplashForm::TSplashForm(const QString& version, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("SplashForm"));
  setFixedSize(ClientWidth, ClientHeight);
  setAutoFillBackground(true);
  QPalette blue = palette();
  blue.setColor(QPalette::Window, Qt::blue);
  setPalette(blue);

  auto* titleFrame = new QFrame(this);
  titleFrame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  titleFrame->setLineWidth(2);
  titleFrame->setAutoFillBackground(true);
  QPalette silver = titleFrame->palette();
  silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  titleFrame->setPalette(silver);

  TitleLabel = new QLabel(QStringLiteral("  KVO  "), titleFrame);
  TitleLabel->setObjectName(QStringLiteral("TitleLabel"));
  QFont titleFont(QStringLiteral("Times New Roman"));
  titleFont.setPixelSize(21);
  titleFont.setBold(true);
  TitleLabel->setFont(titleFont);
  TitleLabel->setAutoFillBackground(true);
  TitleLabel->setStyleSheet(QStringLiteral("color: blue; background: white;"));
  LoadingLabel = new QLabel(QStringLiteral("   Now Loading ...   "), titleFrame);
  LoadingLabel->setObjectName(QStringLiteral("LoadingLabel"));
  auto* titleLayout = new QHBoxLayout(titleFrame);
  titleLayout->addStretch();
  titleLayout->addWidget(TitleLabel);
  titleLayout->addWidget(LoadingLabel);
  titleLayout->addStretch();

  // `NewSamplePanel` returns both the panel and the picture inside it; the panel gets the layout's
  // stretch.
  const TSamplePanel sample = NewSamplePanel(QSize(PictureWidth, PictureHeight), this);
  MainGraphPanel = sample.Panel;
  MainGraphPanel->setObjectName(QStringLiteral("MainGraphPanel"));
  SampleImage = sample.Picture;
  SampleImage->setObjectName(QStringLiteral("SampleImage"));

  InfoMemo = new TReadOnlyMemo(this);
  InfoMemo->setObjectName(QStringLiteral("InfoMemo"));
  InfoMemo->setStyleSheet(QStringLiteral("background: aqua;"));
  QFont memoFont = InfoMemo->font();
  memoFont.setPixelSize(16);
  memoFont.setBold(true);
  InfoMemo->setFont(memoFont);
  InfoMemo->setFixedHeight(56);
  InfoMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  InfoMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const QString shortVersion = QString::fromStdString(ShortVersion(version.toStdString()));
  // The second line reads "Version 1.76" followed by `SplashMakerNote`.
  InfoMemo->SetLines({QString::fromLatin1(ProgramTitle),
                      QString::fromStdString(VersionLine(shortVersion.toStdString())) + QString::fromLatin1(SplashMakerNote)});

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(18, 14, 18, 14);
  layout->setSpacing(12);
  layout->addWidget(titleFrame);
  layout->addWidget(MainGraphPanel, 1);
  layout->addWidget(InfoMemo);
}

void TSplashForm::ShowFor(int milliseconds) {
  // The window's centre is placed on the centre of the screen's available area; with no screen, it
  // stays where it is.
  if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
  show();
  raise();
  QElapsedTimer clock;
  clock.start();
  // Each pass runs a local event loop that quits when the remaining time runs out, so the window
  // paints and events are handled meanwhile. The elapsed time is checked again because a loop may
  // return early. For example, with 3001 ms, if the first pass ends at 3001 ms elapsed, no second
  // pass starts.
  while (clock.elapsed() < milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(milliseconds - clock.elapsed()), &loop, &QEventLoop::quit);
    loop.exec();
  }
  hide();
}

}  // namespace kvo
