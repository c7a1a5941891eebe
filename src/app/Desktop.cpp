#include "app/Desktop.h"

#include "app/CommonDialogs.h"
#include "app/MainForm.h"
#include "app/Startup.h"
#include "core/ProgramState.h"
#include "platform/QtMessages.h"

#include <QApplication>

namespace kvo {

int RunDesktop(const TWindowRequest& request, int& argc, char** argv) {
  QApplication application(argc, argv);
  TProgramState state;
  TQtMessages messages;
  TQtCommonDialogs dialogs;
  TStartupOptions options;
  options.ShowSplash = !request.noSplash;
  return RunDesktopProgram(application, options, [&]() -> std::unique_ptr<QWidget> {
    auto mainForm = std::make_unique<TMainForm>(state, messages, dialogs);
    messages.SetParent(mainForm.get());
    if (!request.fileToOpen.empty()) mainForm->SetStartupFile(QString::fromLocal8Bit(request.fileToOpen.c_str()));
    return mainForm;
  });
}

}  // namespace kvo
