#pragma once
// The desktop program's start: the single-instance guard, the windows, the splash
// period, the main window and the event loop.

#include "app/SingleInstanceGuard.h"
#include "app/SplashForm.h"
#include "app/Version.h"

#include <QIcon>
#include <QString>

#include <functional>
#include <memory>

class QApplication;
class QWidget;

namespace kvo {

// The name the desktop shows for the running program (its window class).
inline constexpr const char* ApplicationTitle = "Roviruz";

// The program's icon, as installed for the desktop.
QIcon ProgramIcon();

// Application title, desktop entry name and window icon.
void SetApplicationIdentity();

struct TStartupOptions {
  bool ShowSplash = true;  // false: --no-splash, for automation
  int SplashTime = SplashMilliseconds;
  QString ServerName = DefaultServerName();
  // The problem file named on the command line: a second instance passes it on to the
  // running one.
  QString FileToOpen;
  QString Version = QString::fromLatin1(ProgramVersion);
};

// Creates the main window with every window it re-uses; the main window comes back.
// The guard's requests of later starts, such as a file to open, are for the window to
// take up.
using TMainWindowFactory = std::function<std::unique_ptr<QWidget>(TSingleInstanceGuard& guard)>;

// A second instance asks the running one to come to the front and to open its file,
// and returns 0 without creating any window. The first creates the windows, shows the
// splash window for its time, shows the main window and runs the event loop; the main
// window is destroyed before this returns the loop's exit code.
int RunDesktopProgram(QApplication& application, const TStartupOptions& options,
                      const TMainWindowFactory& createWindows);

}  // namespace kvo
