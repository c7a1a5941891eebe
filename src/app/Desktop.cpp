/*
 * Starts the desktop program once a display is found, and otherwise prints why not and returns 2
 * before any Qt object exists. The state, messages and dialogs live in this frame for the whole
 * run; the lambda builds the main window from them, sends files from later starts of the program
 * to it and returns it to RunDesktopProgram.
 */
#include "app/Desktop.h"

#include "app/CommonDialogs.h"
#include "app/DisplayCheck.h"
#include "app/MainForm.h"
#include "app/Startup.h"
#include "core/ProgramState.h"
#include "platform/QtMessages.h"

#include <QApplication>

#include <iostream>

namespace kvo {

int RunDesktop(const TWindowRequest& request, int& argc, char** argv) {
  if (const std::string complaint = NoDisplayMessage(); !complaint.empty()) {
    std::cerr << complaint << '\n';
    return ExitUsage;
  }
  QApplication application(argc, argv);
  TProgramState state;
  TQtMessages messages;
  TQtCommonDialogs dialogs;
  TStartupOptions options;
  options.ShowSplash = !request.noSplash;
  const QString file = QString::fromLocal8Bit(request.fileToOpen.c_str());
  options.FileToOpen = file;
  return RunDesktopProgram(application, options, [&](TSingleInstanceGuard& guard) -> std::unique_ptr<QWidget> {
    auto mainForm = std::make_unique<TMainForm>(state, messages, dialogs);
    // Message boxes get the main window as their parent only once it exists.
    messages.SetParent(mainForm.get());
    if (!file.isEmpty()) mainForm->SetStartupFile(file);
    QObject::connect(&guard, &TSingleInstanceGuard::FileOpenRequested, mainForm.get(),
                     &TMainForm::OpenFileOfALaterStart);
    return mainForm;
  });
}

}  // namespace kvo
