#pragma once
// A main window over a fresh program state, with recorded messages, scripted standard
// dialogs and its own folder for the program's files.

#include "app/CommonDialogs.h"
#include "app/MainForm.h"
#include "core/CapturedMessages.h"
#include "core/ProblemFile.h"
#include "core/ProgramState.h"

#include <QAction>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace kvo {

class TScriptedDialogs final : public TCommonDialogs {
 public:
  QString OpenFileName(QWidget*, const QString& /*caption*/, const QString& filters) override {
    OpenFilters = filters;
    return OpenAnswer;
  }
  QString SaveFileName(QWidget*, const TSaveFileRequest& request) override {
    LastSave = request;
    return SaveAnswer;
  }
  std::optional<QFont> ChooseFont(QWidget*, const QFont& initial) override {
    FontShown = initial;
    return FontAnswer;
  }
  bool PrinterSetup(QWidget*, QPrinter&) override { return true; }

  QString OpenAnswer;
  QString SaveAnswer;
  std::optional<QFont> FontAnswer;
  QString OpenFilters;
  TSaveFileRequest LastSave;
  QFont FontShown;
};

class TMainFormFixture {
 public:
  TMainFormFixture() {
    TMainFormSetup setup;
    setup.Folders = {Folder.path(), QString()};
    setup.IniFileName = Folder.filePath(QStringLiteral("kvo.INI"));
    setup.StartProgram = [](const QString&, const QStringList&) { return 0; };
    setup.OpenDocument = [](const QString&) { return 0; };
    Form = std::make_unique<TMainForm>(State, Messages, Dialogs, setup);
  }

  // Shown, with the first show's work done and its messages forgotten.
  TMainForm& Shown() {
    Form->show();
    if (!QTest::qWaitForWindowExposed(Form.get())) qFatal("the main window was not shown");
    Form->FormShow();
    Messages.Clear();
    return *Form;
  }

  QAction* Item(const char* name) const { return Form->MenuItem(name); }
  template <typename T>
  T* Control(const char* name) const {
    return Form->findChild<T*>(QString::fromLatin1(name));
  }
  QString StatusText() const { return Control<QStatusBar>("StatusBar")->currentMessage(); }

  // `state` saved as a problem file in the folder; its path, or none when it failed.
  QString SaveProblem(const QString& name, const TProgramState& state) const {
    const QString path = Folder.filePath(name);
    TCapturedMessages saving;
    return SaveProblemFile(path.toStdString(), state, saving) ? path : QString();
  }

  QTemporaryDir Folder;
  TProgramState State;
  TCapturedMessages Messages;
  TScriptedDialogs Dialogs;
  std::unique_ptr<TMainForm> Form;
};

}  // namespace kvo
