// The main window's menus and toolbar as the user meets them: captions, shortcuts,
// check marks, hints and which commands wait for their windows.

#include "MainFormFixture.h"

#include "app/Version.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusTipEvent>

namespace kvo {

namespace {

// "-" stands for a separator.
QStringList ItemNames(const QMenu& menu) {
  // Separators are added as "-" whether or not they are visible, but a hidden ordinary item is
  // skipped. Hidden entries therefore leave no trace in the expected strings, while a separator
  // before them still appears, as in the trailing "-" of the File menu.
  QStringList names;
  for (const QAction* action : menu.actions())
    if (action->isSeparator())
      names << QStringLiteral("-");
    else if (action->isVisible())
      names << action->objectName();
  return names;
}

// Splits on single blanks, so expected lists must use exactly one blank between names; an empty
// input would give one empty name, not an empty list.
QStringList Split(const char* names) { return QString::fromLatin1(names).split(QLatin1Char(' ')); }

}  // namespace

// Each slot builds its own TMainFormFixture, so every test starts from a fresh program state, a
// new temporary folder and no recorded messages.
class MainFormMenuTest : public QObject {
  Q_OBJECT

 private slots:
  // The menu bar's top-level actions carry both the caption, with its & accelerator mark, and the
  // object name that Item later looks up.
  void MenuBarHoldsTheSixMenusInOrder() {
    TMainFormFixture f;
    QStringList captions, names;
    for (const QAction* menu : f.Form->menuBar()->actions()) {
      captions << menu->text();
      names << menu->objectName();
    }
    // Comparing captions with their & marks keeps the accelerator letters F, E, M, A, O and H
    // fixed.
    QCOMPARE(captions, Split("&File &Edit &Modes &Action &Options &Help"));
    QCOMPARE(names, Split("FileMenuItem EditMenuItem ModesMainMenu ActionMainMenu OptionsMainMenu Help"));
    QCOMPARE(f.Item("OptionsMainMenu")->statusTip(),
             QStringLiteral("Sets various options for bounds, drawing, colors, numeric formats, and fonts"));
  }

  // Each case names a QMenu by object name and lists its visible items in order, with "-" for each
  // separator.
  void EachMenuListsItsItemsWithSeparators() {
    const struct {
      const char* menu;
      const char* items;
    } cases[] = {
        {"FileMenuItem", "OpenFileMenuItem FileSaveAsMenuItem - OptionsPrinterSetup PrintTheGraph - ExitMenuItem -"},
        {"EditMenuItem",
         "GraphDomainMenuItem EditConstraintsMenuItem OptionsEditAutoBoundsMenuItem - EditWindowSizeMenuItem "
         "CopyMetaFileToClipboardMenuItem CopyBitmapToClipboardMenuItem - EditCopyProblemMenuItem"},
        {"ModesMainMenu", "NoTraceModeMenu ObjectiveFunTraceModeMenuItem LineTraceModeMenuItem - ZoomMenuItem"},
        {"ActionMainMenu",
         "ActionTableOfValuesMenuItem ActionAutoScaleMenuItem ActionCheckRedundantMenuItem - "
         "ActionComplementMenuItem ActionDualMenuItem"},
        {"OptionsMainMenu",
         "OptionsAutoSetLowerBoundsMenuItem OptionsAutoSetUpperBoundsMenuItem OptionsRemoveRedundantMenuItem - "
         "OptionsShowIntersectionsMenuItem OptionsShadeFeasibleMenuItem OptionsLineDefIntegerMenuItem "
         "OptionsLabelLinesMenuItem OptionsGraphObjFunManualMenuItem - OptioinsManuallyEditObjFunYInterceptMenuItem "
         "PointPlacementMenuItem RedrawMenu ChangeGridMenu - OptionsColors FillAreaColors DrawingExtrasMenuItem - "
         "NumericFormatsMenuItem DecimalAnalysisMenuItem FontMenu - BeepOnOffMenu ToolBar"},
        {"Help",
         "HelpDialogBoxesMenuItem HelpSpecialTopicsMenuItem HelpUsingAdobePDFHelpMenuItem - TutorialMenuItem - "
         "AboutKVOMenuItem"},
    };
    // One fixture serves every case because the checks only read the menus.
    TMainFormFixture f;
    for (const auto& c : cases) {
      const auto* menu = f.Form->findChild<QMenu*>(QString::fromLatin1(c.menu));
      // When a menu is missing, the failure names it instead of dereferencing null.
      QVERIFY2(menu != nullptr, c.menu);
      // Joining the names with blanks shows a mismatch as one readable line next to the expected
      // text.
      QCOMPARE(ItemNames(*menu).join(QLatin1Char(' ')), QString::fromLatin1(c.items));
    }
  }

  // An empty shortcut in a case means the item has none, because an empty QKeySequence converts to
  // an empty string.
  void ItemsCarryTheirCaptionsAndShortcuts() {
    const struct {
      const char* item;
      const char* caption;
      const char* shortcut;
    } cases[] = {
        {"OpenFileMenuItem", "Open Linear Programming Problem...", ""},
        {"OptionsPrinterSetup", "Pri&nter Setup...", ""},
        {"PrintTheGraph", "Print The Graph...", "Ctrl+P"},
        {"ExitMenuItem", "Exit", "Alt+X"},
        {"GraphDomainMenuItem", "&Graph Background Domain...", "Ctrl+G"},
        {"CopyMetaFileToClipboardMenuItem", "Copy Graph to the Clipboard (&Metafile)...", ""},
        {"NoTraceModeMenu", "No Trace Mo&de", ""},
        {"ZoomMenuItem", "Zoo&m Mode = In", ""},
        {"ActionTableOfValuesMenuItem", "Make a Table of Objective Function &Values...", ""},
        {"OptionsAutoSetLowerBoundsMenuItem", "Auto Set Lower Bounds (Default Non-Negativity)", ""},
        {"OptioinsManuallyEditObjFunYInterceptMenuItem", "Manually Edit Obj. Fun. Y-Intercept...", ""},
        {"FontMenu", "F&ont...", ""},
        {"BeepOnOffMenu", "&Speaker Sounds", ""},
        {"ToolBar", "&Tool Bar", ""},
    };
    TMainFormFixture f;
    for (const auto& c : cases) {
      QAction* item = f.Item(c.item);
      QVERIFY2(item != nullptr, c.item);
      QCOMPARE(item->text(), QString::fromLatin1(c.caption));
      // toString uses the portable text form, so the expected text is "Ctrl+P" on every platform.
      QCOMPARE(item->shortcut().toString(), QString::fromLatin1(c.shortcut));
    }
    // The About caption is built from ProgramTitle, decoded as UTF-8, so this check still holds if
    // the title changes.
    QCOMPARE(f.Item("AboutKVOMenuItem")->text(), QStringLiteral("&About ") + QString::fromUtf8(ProgramTitle) + "...");
  }

  // A fresh form must show these check marks. Every listed item must also be checkable, so an item
  // that is merely unchecked but not checkable still fails.
  void CheckMarksStartAsTheOptionsDo() {
    const char* checked =
        "NoTraceModeMenu ZoomMenuItem OptionsAutoSetLowerBoundsMenuItem OptionsShowIntersectionsMenuItem "
        "OptionsShadeFeasibleMenuItem OptionsLineDefIntegerMenuItem OptionsLabelLinesMenuItem ToolBar";
    const char* unchecked =
        "ObjectiveFunTraceModeMenuItem LineTraceModeMenuItem OptionsAutoSetUpperBoundsMenuItem "
        "OptionsRemoveRedundantMenuItem OptionsGraphObjFunManualMenuItem BeepOnOffMenu";
    TMainFormFixture f;
    for (const QString& name : Split(checked)) {
      // Item takes a const char*, so each name goes back to Latin-1; the names are plain ASCII and
      // lose nothing.
      QAction* item = f.Item(name.toLatin1().constData());
      QVERIFY2(item->isCheckable() && item->isChecked(), qPrintable(name));
    }
    for (const QString& name : Split(unchecked)) {
      QAction* item = f.Item(name.toLatin1().constData());
      QVERIFY2(item->isCheckable() && !item->isChecked(), qPrintable(name));
    }
  }

  // Hints are compared exactly as they are, including a trailing blank, a doubled blank and an
  // empty hint.
  void HintsGoToTheStatusBar() {
    const struct {
      const char* item;
      const char* hint;
    } cases[] = {
        {"OpenFileMenuItem", "Read in text file with constraint and objective function information"},
        {"CopyBitmapToClipboardMenuItem", "Copy the graph to the Windows clipboard as a Bitmap "},
        {"FillAreaColors", "Sets the colors used to fill  regions"},
        {"ActionDualMenuItem", "Changes the current (2x2) problem to its Dual"},
        {"BeepOnOffMenu", "Turns use of completion sound on or off for time-consuming operations"},
        {"OptionsGraphObjFunManualMenuItem", ""},
    };
    TMainFormFixture f;
    // Shown performs the form's first-show work and clears its messages before the status bar is
    // read.
    f.Shown();
    for (const auto& c : cases) QCOMPARE(f.Item(c.item)->statusTip(), QString::fromLatin1(c.hint));

    // A QStatusTipEvent sent straight to the form stands in for hovering over the item, and the
    // tip must land in the status bar.
    QStatusTipEvent tip(f.Item("ActionDualMenuItem")->statusTip());
    QCoreApplication::sendEvent(f.Form.get(), &tip);
    QCOMPARE(f.StatusText(), QStringLiteral("Changes the current (2x2) problem to its Dual"));
    // DisplayHint shows only the text after the first bar and keeps the leading blank, so "Short |
    // long part" gives " long part".
    f.Form->DisplayHint(QStringLiteral("Short | long part"));
    QCOMPARE(f.StatusText(), QStringLiteral(" long part"));
  }

  // On a fresh form, every command in the first list must be disabled and every command in the
  // second list enabled. Items named in neither list are not checked.
  void CommandsWithoutTheirWindowsAreDisabled() {
    const char* waiting =
        "PrintTheGraph GraphDomainMenuItem EditConstraintsMenuItem OptionsEditAutoBoundsMenuItem "
        "EditWindowSizeMenuItem CopyBitmapToClipboardMenuItem ActionTableOfValuesMenuItem ActionAutoScaleMenuItem "
        "OptioinsManuallyEditObjFunYInterceptMenuItem PointPlacementMenuItem OptionsColors FillAreaColors "
        "DrawingExtrasMenuItem NumericFormatsMenuItem DecimalAnalysisMenuItem";
    const char* working =
        "OpenFileMenuItem FileSaveAsMenuItem OptionsPrinterSetup ExitMenuItem CopyMetaFileToClipboardMenuItem "
        "EditCopyProblemMenuItem ActionCheckRedundantMenuItem ActionComplementMenuItem ActionDualMenuItem "
        "RedrawMenu ChangeGridMenu FontMenu HelpDialogBoxesMenuItem HelpSpecialTopicsMenuItem "
        "HelpUsingAdobePDFHelpMenuItem TutorialMenuItem AboutKVOMenuItem";
    TMainFormFixture f;
    for (const QString& name : Split(waiting))
      QVERIFY2(!f.Item(name.toLatin1().constData())->isEnabled(), qPrintable(name));
    for (const QString& name : Split(working))
      QVERIFY2(f.Item(name.toLatin1().constData())->isEnabled(), qPrintable(name));
  }

  // Looking controls up as QAbstractButton lets tool buttons and the check box be compared the
  // same way. Each text is matched exactly, including the leading blank of " In" and the trailing
  // blanks of tooltips.
  void ToolbarControlsHaveTheirCaptionsAndHints() {
    const struct {
      const char* control;
      const char* caption;
      const char* tooltip;
      const char* statusTip;
    } cases[] = {
        {"FunctionTraceSpeedButton", "", "Objective Function Trace Mode ",
         " Shows objective function values as you drag the mouse anywhere in the window; right click tool to edit "
         "constraints/objective function"},
        {"SolveSpeedButton", "", "Finds Max/Min point for the objective function ",
         " Right click tool to edit the constraints/objective function"},
        {"ZoomBtn", " In", "Change the Zoom Mode ",
         " Change = right click graph;  Zoom = double left click, or CTRL + Right-drag = zoom rect.; CTRL + right "
         "click=Window Size"},
        {"RedrawBtn", "Redraw", "Draws current problem view ",
         " Clears window graphics; right click tool to edit line colors"},
        {"GridTypeBtn", "Grid", "Change the Axes/Background Grid ",
         " Changes the axes/grid combinations; right click tool to edit the world graph parameters"},
        {"SetupButton", "Problem Setup", "Change the Problem Setup", "Change the Problem Setup"},
        {"LineActiveCheckBox", "", "Turns line On/Off", "Turns line On/Off"},
    };
    TMainFormFixture f;
    for (const auto& c : cases) {
      auto* control = f.Control<QAbstractButton>(c.control);
      QVERIFY2(control != nullptr, c.control);
      QCOMPARE(control->text(), QString::fromLatin1(c.caption));
      QCOMPARE(control->toolTip(), QString::fromLatin1(c.tooltip));
      QCOMPARE(control->statusTip(), QString::fromLatin1(c.statusTip));
    }
    QCOMPARE(f.Control<QLabel>("LineNumberLabel")->text(), QStringLiteral("Line #"));
    // The spin box picks the active line: it ranges from 1 to 14 and starts at 1.
    auto* spin = f.Control<QSpinBox>("ConstraintNumberSpinEdit");
    QCOMPARE(spin->minimum(), 1);
    QCOMPARE(spin->maximum(), 14);
    QCOMPARE(spin->value(), 1);
    QCOMPARE(spin->toolTip(), QStringLiteral("Active Line #"));
    QVERIFY(f.Control<QCheckBox>("LineActiveCheckBox")->isChecked());
    // The three mode buttons toggle, while the Solve button acts once per click and stays
    // uncheckable.
    for (const char* toggle : {"FunctionTraceSpeedButton", "LineTraceSpeedButton", "LineDefinitionSpeedButton"})
      QVERIFY2(f.Control<QAbstractButton>(toggle)->isCheckable(), toggle);
    QVERIFY(!f.Control<QAbstractButton>("SolveSpeedButton")->isCheckable());
    // The toolbar's height must equal TMainForm::SpeedBarHeight, the constant that the true-aspect
    // width rules subtract.
    QCOMPARE(f.Form->findChild<QWidget*>(QStringLiteral("SpeedBar"))->height(), TMainForm::SpeedBarHeight);
    QVERIFY(f.Form->findChild<QWidget*>(QStringLiteral("PaintBox")) != nullptr);
  }

  void TheCaptionIsTheProgramTitle() {
    TMainFormFixture f;
    QCOMPARE(f.Form->windowTitle(), QString::fromUtf8(ProgramTitle));
  }
};

}  // namespace kvo

// QTEST_MAIN creates the application object and runs every private slot in turn; the .moc include
// supplies the meta-object code for a Q_OBJECT class defined in a .cpp file.
QTEST_MAIN(kvo::MainFormMenuTest)
#include "MainFormMenuTest.moc"
