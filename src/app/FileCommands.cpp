// File menu: open and save a problem file, printer setup, exit.

#include "app/CommonDialogs.h"
#include "app/MainForm.h"
#include "app/PaintBox.h"
#include "app/RecentFiles.h"
#include "app/ShownMessages.h"
#include "core/CapturedMessages.h"
#include "core/ProblemFile.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

namespace kvo {

namespace {

const QString ProblemFileCaption = QStringLiteral("Linear Programming Problem");
const QString TextFilesFilter = QStringLiteral("Text Files (*.txt)");

// The hourglass while files are read or written. Messages wait until it is gone, so
// that no message box shows it.
class TWaitCursor {
 public:
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;
};

}  // namespace

bool TMainForm::ReadInAFile(const QString& path) {
  TCapturedMessages captured;
  bool read = false;
  {
    TWaitCursor wait;
    read = ReadProblemFile(path.toStdString(), ProgramState, captured);
  }
  ShowFileMessages(captured, UserMessages);
  if (!read) return false;
  RecentFileList->MRUUpdateTheList(path);
  RedrawBtnClick();
  return true;
}

void TMainForm::MRUFile1MenuItemClick(QAction* item) {
  const QString path = MRUPathOf(item);
  if (path.isEmpty()) return;
  if (ReadInAFile(path)) RecentFileList->MRUUpdateTheList(path);
}

void TMainForm::FormDestroy() {
  if (!RecentFileList->MRUWriteTheList())
    UserMessages.Error("Cannot save the file\r\n" + RecentFileList->IniFileName().toStdString());
}

void TMainForm::OpenFileMenuItemClick() {
  // Both spellings: problem files made on other systems are often upper case.
  const QString name = Dialogs.OpenFileName(this, QStringLiteral("Open ") + ProblemFileCaption,
                                            QStringLiteral("Text Files (*.txt *.TXT)"));
  if (name.isEmpty()) return;
  PaintBoxWidget->Invalidate();
  ReadInAFile(QFileInfo(name).absoluteFilePath());
}

void TMainForm::OpenFileOfALaterStart(const QString& path) {
  LaterStartFiles.append(path);
  OpenFilesOfLaterStarts();
}

void TMainForm::OpenFilesOfLaterStarts() {
  while (!LaterStartFiles.isEmpty()) {
    // Reading a problem under an open dialog would change what the dialog is editing;
    // the first show reads these after its own files.
    if (FirstShow || QApplication::activeModalWidget()) {
      if (!LaterStartRetryQueued) {
        LaterStartRetryQueued = true;
        QTimer::singleShot(250, this, [this] {
          LaterStartRetryQueued = false;
          OpenFilesOfLaterStarts();
        });
      }
      return;
    }
    const QString path = LaterStartFiles.takeFirst();
    PaintBoxWidget->Invalidate();
    ReadInAFile(QFileInfo(path).absoluteFilePath());
  }
}

void TMainForm::FileSaveAsMenuItemClick() {
  const QString path = SaveFilePath(Dialogs, this,
                                    {QStringLiteral("Save ") + ProblemFileCaption,
                                     TextFilesFilter + QStringLiteral(";;All Files (*)"), TextFilesFilter,
                                     QStringLiteral("txt")},
                                    UserMessages);
  if (path.isEmpty()) return;
  TCapturedMessages captured;
  bool saved = false;
  {
    TWaitCursor wait;
    saved = SaveProblemFile(path.toStdString(), ProgramState, captured);
  }
  ShowFileMessages(captured, UserMessages);
  if (saved) RecentFileList->MRUUpdateTheList(path);
}

void TMainForm::OptionsPrinterSetupClick() { Dialogs.PrinterSetup(this, Printer()); }

void TMainForm::ExitMenuItemClick() { close(); }

}  // namespace kvo
