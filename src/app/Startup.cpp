/*
 * Sets the program's name, desktop entry and icon, and runs the desktop start. A second instance
 * stops at the single-instance guard. The first creates its windows, shows the splash window,
 * shows the main window and runs the event loop.
 */
#include "app/Startup.h"

#include <QApplication>
#include <QWidget>

namespace kvo {

QIcon ProgramIcon() { return QIcon(QStringLiteral(":/kvo/icons/kvo.svg")); }

void SetApplicationIdentity() {
  QCoreApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
  QGuiApplication::setDesktopFileName(QStringLiteral("kvo"));
  QApplication::setWindowIcon(ProgramIcon());
}

int RunDesktopProgram(QApplication& application, const TStartupOptions& options,
                      const TMainWindowFactory& createWindows) {
  TSingleInstanceGuard guard(options.ServerName);
  // A later instance returns 0 here, before any identity is set or any window is created.
  if (!guard.TryToBecomeFirst(options.FileToOpen)) return 0;
  SetApplicationIdentity();

  std::unique_ptr<QWidget> mainWindow = createWindows(guard);
  // A factory that returns no window ends the program with 1, without running the event loop.
  if (!mainWindow) return 1;
  // The guard is given the window before the splash period, so requests from later starts have a
  // window to reach.
  guard.SetWindow(mainWindow.get());
  if (options.ShowSplash) {
    TSplashForm splash(options.Version);
    splash.ShowFor(options.SplashTime);
  }
  mainWindow->show();
  const int exitCode = application.exec();
  // The main window is destroyed here, while `application` is still alive.
  mainWindow.reset();
  return exitCode;
}

}  // namespace kvo
