/*
 * Builds the main window and drives the graph through it. The constructor creates the menu, a
 * toolbar above the paint box, and the status bar, wires help and recent-file items by object
 * name, and places the window. On the first show, FormShow sets the viewport, recomputes, paints
 * and reads start-up files. Resizes keep the true aspect when it is on. Messages shown since the
 * last recompute are remembered, so repeated paints do not show them again. The trace buttons
 * decide the trace mode, the menu marks and the status-bar instructions.
 */
#include "app/MainForm.h"

#include "app/AboutBoxDialog.h"
#include "app/AdobePDFHelpForm.h"
#include "app/CommonDialogs.h"
#include "app/PaintBox.h"
#include "app/RecentFiles.h"
#include "app/ShownMessages.h"
#include "app/Startup.h"
#include "app/EqualUnits.h"
#include "app/Version.h"
#include "core/CapturedMessages.h"
#include "core/Recompute.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kvo {

namespace {

// Every text starts with a blank, which sets it off from the status bar's edge.
const char* ModeInstructions(TTraceMode mode) {
  switch (mode) {
    case NoTrace: return " Ctrl key + Left mouse = translate; Ctrl key + Right mouse = zoom-in rectangle";
    case ObjectiveFunctionTrace: return " Hold left/right mouse button down and drag the mouse over the graph";
    case LineTrace: return " Hold left/right mouse button down and drag the mouse horizontally over the graph";
    case LineDefinition: return " To change the current line, click a point and drag and release the mouse";
  }
  return "";
}

}  // namespace

TMainForm::TMainForm(TProgramState& state, TMessages& messages, TCommonDialogs& dialogs, TMainFormSetup setup,
                     QWidget* parent)
    : QMainWindow(parent),
      ProgramState(state),
      UserMessages(messages),
      Dialogs(dialogs),
      Setup(std::move(setup)),
      RecentFileList(std::make_unique<TRecentFiles>(Setup.IniFileName)),
      Help(std::make_unique<THelpLauncher>(Setup.Folders, messages, Setup.StartProgram, Setup.OpenDocument)) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QString::fromUtf8(ProgramTitle));
  setWindowIcon(ProgramIcon());
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);

  // The menu must exist first: ConnectHelpMenu and the recent-file loop find their actions by
  // object name.
  CreateMainMenu();

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  CreateSpeedBar();
  layout->addWidget(SpeedBar);
  PaintBoxWidget = new TPaintBox(ProgramState, client);
  layout->addWidget(PaintBoxWidget, 1);
  setCentralWidget(client);

  StatusBar = new QStatusBar(this);
  StatusBar->setObjectName(QStringLiteral("StatusBar"));
  StatusBar->setSizeGripEnabled(false);
  setStatusBar(StatusBar);

  AboutBox = new TAboutBoxDialog(QString::fromLatin1(ProgramVersion), this);
  AdobePDFHelpForm = new TAdobePDFHelpForm(this);
  ConnectHelpMenu();

  TMRUMenuItems recentItems{};
  // Item n, for 1 to MRUCount, is looked up by MRUKey(n) and stored at index n - 1. The list is
  // loaded only after the menu is attached, so loading can fill the items.
  for (int n = 1; n <= MRUCount; ++n) {
    QAction* item = MenuItem(MRUKey(n).toLatin1().constData());
    recentItems[static_cast<std::size_t>(n - 1)] = item;
    connect(item, &QAction::triggered, this, [this, item] { MRUFile1MenuItemClick(item); });
  }
  RecentFileList->AttachMenu(recentItems, MenuItem("FileSeparatorBar3MenuItem"));
  RecentFileList->MRULoadTheList();

  ConstraintNumberSpinEditChange();
  PlaceOnScreen();
}

TMainForm::~TMainForm() = default;

// Saving the recent-file list happens here, on close, before the window itself closes.
void TMainForm::closeEvent(QCloseEvent* event) {
  FormDestroy();
  QMainWindow::closeEvent(event);
}

void TMainForm::PlaceOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect available = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  // A comfortable height on the screen; the true-aspect rule then sets the width.
  int height = std::min(available.height() * 17 / 20, 780);
  const int bars = menuBar()->sizeHint().height() + SpeedBarHeight + StatusBar->sizeHint().height();
  int width = TrueAspectWindowWidth(height - menuBar()->sizeHint().height(), SpeedBarHeight,
                                    StatusBar->sizeHint().height(), 0)
                  .value_or(available.width() * 3 / 4);
  // Too wide for the screen: the width is capped, and the height is derived back from width / 1.4
  // plus the bars, but never less than the bars plus 100.
  if (width > available.width()) {
    width = available.width();
    height = std::max(bars + 100, static_cast<int>(width / TrueAspectRatio) + bars);
  }
  resize(width, height);
  move(available.center() - QPoint(width / 2, height / 2));
}

int TMainForm::CurrentLine() const { return ConstraintNumberSpinEdit->value(); }

QAction* TMainForm::MenuItem(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }

// Created on first use at high resolution; later calls return the same printer, so its settings
// persist.
QPrinter& TMainForm::Printer() {
  if (!SharedPrinter) SharedPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *SharedPrinter;
}

bool TMainForm::event(QEvent* event) {
  // Status tips are consumed here, so the status bar gets only the long part of a "short|long"
  // tip.
  if (event->type() == QEvent::StatusTip) {
    DisplayHint(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QMainWindow::event(event);
}

void TMainForm::DisplayHint(const QString& hint) {
  // The bar is made visible and enabled in case it was hidden or disabled. Without a "|", the
  // whole hint is shown.
  StatusBar->setVisible(true);
  StatusBar->setEnabled(true);
  const qsizetype bar = hint.indexOf(QLatin1Char('|'));
  StatusBar->showMessage(bar < 0 ? hint : hint.mid(bar + 1));
}

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // After the window is on the screen, so that a message box of the first recompute
  // or the start-up file has a window to sit on.
  if (FirstShow) QTimer::singleShot(0, this, &TMainForm::FormShow);
}

void TMainForm::FormShow() {
  // The guard makes a second queued call do nothing.
  if (!FirstShow) return;
  TWorldGraph& graph = ProgramState.Problem.WorldGraph;
  const int border = graph.BorderThickness;
  // The viewport is inset by the border on every side: a 900-pixel-wide paint box with border 2
  // gives x 2 and width 896.
  graph.SetViewport(border, border, PaintBoxWidget->width() - 2 * border, PaintBoxWidget->height() - 2 * border);
  RecomputeProblem();
  // Cleared before any file is read; files of later starts wait while this flag is set.
  FirstShow = false;
  UpdateTraceMode();
  PaintBoxPaint();
  Help->FindPdfReader();
  const QString startupProblem = StartupFilePath(Setup.Folders);
  // The start-up problem in the program folders is read first, then StartupFile, if one is set.
  if (QFileInfo::exists(startupProblem)) ReadInAFile(startupProblem);
  if (!StartupFile.isEmpty()) {
    PaintBoxWidget->Invalidate();
    ReadInAFile(QFileInfo(StartupFile).absoluteFilePath());
  }
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TMainForm::FormResize() {
  TWorldGraph& graph = ProgramState.Problem.WorldGraph;
  // The guard stops the resize() below from re-entering through resizeEvent.
  if (!graph.TrueAspect || InFormResize) return;
  InFormResize = true;
  const int clientHeight = height() - menuBar()->height();
  const int statusHeight = StatusBar->isHidden() ? 0 : StatusBar->height();
  // A maximized or full-screen window keeps its size, so the ratio follows the area instead: 1600
  // wide over 800 high makes the x range twice the y range.
  if (isMaximized() || isFullScreen()) {
    // The window manager holds the size: the x range follows the area's own shape.
    const int graphHeight = clientHeight - SpeedBarHeight - statusHeight;
    if (graphHeight > 0) ApplyTrueAspectExtents(graph, static_cast<long double>(width()) / graphHeight);
  } else if (const auto outerWidth = TrueAspectWindowWidth(clientHeight, SpeedBarHeight, statusHeight, 0)) {
    if (*outerWidth != width()) resize(*outerWidth, height());
    ApplyTrueAspectExtents(graph);
  }
  PaintBoxWidget->Invalidate();
  InFormResize = false;
}

void TMainForm::RecomputeProblem() {
  TShownMessages shown(UserMessages);
  // The texts shown during the recompute are kept, so a paint right after does not show them a
  // second time.
  kvo::RecomputeProblem(ProgramState, shown);
  AfterRecompute(shown.Texts);
}

void TMainForm::AfterRecompute(const std::vector<std::string>& shownTexts) {
  ShownSinceRecompute = shownTexts;
  ShowCurrentLineActive();
}

void TMainForm::PaintBoxPaint() {
  TCapturedMessages captured;
  PaintBoxWidget->Render(captured);
  TShownMessages shown(UserMessages);
  // Only captured messages not yet shown since the last recompute reach the user. They are then
  // added to the list, so repaints do not repeat them.
  ShowNewMessages(captured, ShownSinceRecompute, shown);
  ShownSinceRecompute.insert(ShownSinceRecompute.end(), shown.Texts.begin(), shown.Texts.end());
}

void TMainForm::RedrawBtnClick() {
  // The recompute comes before the paint, so the picture shows the new state; focus then goes to
  // the toolbar.
  RecomputeProblem();
  PaintBoxPaint();
  SpeedBar->setFocus();
}

void TMainForm::UpdateTraceMode() {
  QAction* noTrace = MenuItem("NoTraceModeMenu");
  QAction* functionTrace = MenuItem("ObjectiveFunTraceModeMenuItem");
  QAction* lineTrace = MenuItem("LineTraceModeMenuItem");
  CurrentTraceMode = NoTrace;
  noTrace->setChecked(true);
  // A trace button that is down sets its mode and its menu mark in place of "no trace".
  const auto follow = [&](const QToolButton* button, QAction* item, TTraceMode mode) {
    if (button->isChecked()) {
      CurrentTraceMode = mode;
      item->setChecked(true);
      noTrace->setChecked(false);
    } else {
      item->setChecked(false);
    }
  };
  // If both trace buttons are down, the line trace wins, since it is applied second.
  follow(FunctionTraceSpeedButton, functionTrace, ObjectiveFunctionTrace);
  follow(LineTraceSpeedButton, lineTrace, LineTrace);
  // Line definition overrides both traces, and the menu shows "no trace" as checked.
  if (LineDefinitionSpeedButton->isChecked()) {
    CurrentTraceMode = LineDefinition;
    functionTrace->setChecked(false);
    lineTrace->setChecked(false);
    noTrace->setChecked(true);
  }
  ShowModeInstructions();
}

void TMainForm::ShowModeInstructions() {
  // The instructions are written only while the status bar is shown.
  if (!StatusBar->isHidden()) StatusBar->showMessage(QString::fromLatin1(ModeInstructions(CurrentTraceMode)));
}

}  // namespace kvo
