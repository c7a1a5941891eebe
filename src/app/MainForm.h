#pragma once
// The main window: menu bar, toolbar, drawing area and status bar around the one
// problem of the running program.

#include "app/HelpLauncher.h"
#include "app/ProgramFiles.h"
#include "core/Messages.h"
#include "core/ProgramState.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QPrinter;
class QPushButton;
class QSpinBox;
class QStatusBar;
class QToolButton;

namespace kvo {

class TAboutBoxDialog;
class TAdobePDFHelpForm;
class TCommonDialogs;
class TPaintBox;
class TRecentFiles;

// Where the window finds the program's files and how it starts other programs; tests
// point these at their own folders and starters.
struct TMainFormSetup {
  TProgramFolders Folders = ProgramFolders();
  QString IniFileName = kvo::IniFileName();
  TProgramStarter StartProgram = StartDetachedProgram;
  TDocumentOpener OpenDocument = OpenWithDesktop;
};

// Mouse modes of the drawing area, chosen with the toolbar's three toggle buttons.
enum TTraceMode : int { NoTrace = 0, ObjectiveFunctionTrace = 1, LineTrace = 2, LineDefinition = 3 };

// The five option check marks that line definition turns off (and shading on) while it
// runs, in the order they are saved and put back.
struct TSavedLineDefinitionOptions {
  bool RemoveRedundant = false;
  bool AutoLowerBounds = true;
  bool AutoUpperBounds = false;
  bool ShadeFeasible = true;
  bool ShowIntersections = true;
};

class TMainForm final : public QMainWindow {
  Q_OBJECT

 public:
  // The window keeps references to all three; they must outlive it. Every message of
  // the window and of the code it runs goes to `messages`.
  TMainForm(TProgramState& state, TMessages& messages, TCommonDialogs& dialogs, TMainFormSetup setup = {},
            QWidget* parent = nullptr);
  ~TMainForm() override;

  TProgramState& State() { return ProgramState; }
  TMessages& Messages() { return UserMessages; }

  // A problem file to read at the first show, after the start-up file: the one named
  // on the command line.
  void SetStartupFile(const QString& path) { StartupFile = path; }
  // A problem file that a later start of the program named: read as File › Open reads
  // it, once the first show is over and no modal window waits for an answer.
  void OpenFileOfALaterStart(const QString& path);

  // The work of the first show, done once: viewport, recompute, trace mode, start-up
  // files. Showing the window queues it; calling it again does nothing.
  void FormShow();
  // The true-aspect rule, when the world graph asks for it.
  void FormResize();
  // Recompute, draw the picture, focus the toolbar: the end of every change of the
  // problem or of an option that changes it.
  void RedrawBtnClick();
  // Draws the picture again from the current state (no recompute); messages the last
  // recompute already showed are not repeated.
  void PaintBoxPaint();
  // RecomputeProblem with the window's messages; sets LineActiveCheckBox afterwards.
  void RecomputeProblem();
  void UpdateTraceMode();
  void ShowModeInstructions();
  // The long part of a hint into the status bar.
  void DisplayHint(const QString& hint);
  // Reads a problem file on top of the current problem, then recomputes and redraws.
  // A file that cannot be read is reported and changes nothing.
  bool ReadInAFile(const QString& path);
  // Sets the option menu items' check marks from the state's options.
  void SyncOptionChecks();
  // Puts back the options saved when line definition began.
  void RestoreLineDefinitionOptions();

  TTraceMode TraceMode() const { return CurrentTraceMode; }
  bool ZoomIn() const { return ZoomModeIn; }
  bool SpeakerSounds() const { return SpeakerSoundsOn; }
  // The current line: ConstraintNumberSpinEdit's value, 1..14.
  int CurrentLine() const;
  TPaintBox* PaintBox() const { return PaintBoxWidget; }
  // A menu item by its object name; null when there is none.
  QAction* MenuItem(const char* name) const;
  // The printer the page setup and the printing commands share.
  QPrinter& Printer();
  TRecentFiles& RecentFiles() { return *RecentFileList; }
  THelpLauncher& HelpLauncher() { return *Help; }

  static constexpr int SpeedBarHeight = 45;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Window construction (MainMenu.cpp, SpeedBar.cpp).
  void CreateMainMenu();
  void CreateSpeedBar();
  void PlaceOnScreen();

  // File menu (FileCommands.cpp).
  void OpenFileMenuItemClick();
  void FileSaveAsMenuItemClick();
  void OptionsPrinterSetupClick();
  void ExitMenuItemClick();
  void MRUFile1MenuItemClick(QAction* item);
  void FormDestroy();
  void OpenFilesOfLaterStarts();

  // Help menu (HelpCommands.cpp).
  void ConnectHelpMenu();
  void AboutKVOMenuItemClick();

  // Edit, Action and toolbar commands on the problem (ProblemCommands.cpp).
  void SolveSpeedButtonClick();
  void EditCopyProblemMenuItemClick();
  void CopyMetaFileToClipboardMenuClick();
  void ActionCheckRedundantMenuItemClick();
  void ActionComplementMenuItemClick();
  void ActionDualMenuItemClick();
  void AfterProblemRewrite(const std::vector<std::string>& recomputeMessages);

  // Modes and Options menus (OptionCommands.cpp).
  void NoTraceModeMenuClick();
  void ObjectiveFunTraceModeMenuItemClick();
  void LineTraceModeMenuItemClick();
  void ZoomModeToggleMenuClick();
  void ToggleOption(bool TOptions::*option, QAction* item, bool redraw);
  void ChangeGridMenuClick();
  void FontMenuClick();
  void BeepOnOffMenuClick();
  void ToolBarClick();

  // Toolbar (SpeedBar.cpp).
  void SpeedButtonClick(QToolButton* button);
  void LineDefinitionSpeedButtonClick();
  void ZoomBtnClick();
  void GridTypeBtnClick();
  void ConstraintNumberSpinEditChange();
  void LineActiveCheckBoxClick(bool checked);
  void ShowCurrentLineActive();

  void AfterRecompute(const std::vector<std::string>& shownTexts);

  TProgramState& ProgramState;
  TMessages& UserMessages;
  TCommonDialogs& Dialogs;

  QFrame* SpeedBar = nullptr;
  QToolButton* FunctionTraceSpeedButton = nullptr;
  QToolButton* LineTraceSpeedButton = nullptr;
  QLabel* LineNumberLabel = nullptr;
  QCheckBox* LineActiveCheckBox = nullptr;
  QSpinBox* ConstraintNumberSpinEdit = nullptr;
  QToolButton* LineDefinitionSpeedButton = nullptr;
  QToolButton* SolveSpeedButton = nullptr;
  QPushButton* ZoomBtn = nullptr;
  QPushButton* RedrawBtn = nullptr;
  QPushButton* GridTypeBtn = nullptr;
  QPushButton* SetupButton = nullptr;
  TPaintBox* PaintBoxWidget = nullptr;
  QStatusBar* StatusBar = nullptr;

  TMainFormSetup Setup;
  std::unique_ptr<TRecentFiles> RecentFileList;
  std::unique_ptr<THelpLauncher> Help;
  TAboutBoxDialog* AboutBox = nullptr;
  TAdobePDFHelpForm* AdobePDFHelpForm = nullptr;
  std::unique_ptr<QPrinter> SharedPrinter;
  QString StartupFile;
  QStringList LaterStartFiles;
  bool LaterStartRetryQueued = false;
  bool FirstShow = true;
  bool InFormResize = false;
  TTraceMode CurrentTraceMode = NoTrace;
  bool ZoomModeIn = true;
  bool SpeakerSoundsOn = false;
  TSavedLineDefinitionOptions SavedLineDefinitionOptions;
  // Errors and informations shown since the last recompute, so that drawing the
  // picture does not repeat them.
  std::vector<std::string> ShownSinceRecompute;
};

}  // namespace kvo
