// The menu bar: every menu and item with its caption, shortcut, hint and check mark.
// An item whose window is not part of the program yet is shown disabled.

#include "app/MainForm.h"
#include "app/Version.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <span>

namespace kvo {

namespace {

// Command items are enabled only when they have a handler; Check items are checkable with a
// starting mark; Option items mirror one bool of TOptions; Separator items are lines, optionally
// named.
enum class TItemKind { Command, Check, Option, Separator };

}  // namespace

// Builds all six menus from the constant tables below, then adds six hidden recent-file slots at
// the end of File. Every item gets its table name as object name so later code can find it by
// name. Option items read their starting mark from ProgramState.Options, so the options must hold
// their values before this runs.
void TMainForm::CreateMainMenu() {
  using Click = void (TMainForm::*)();
  // One row of a menu table. The defaults let a separator give only its kind and name.
  struct TItem {
    TItemKind Kind;
    const char* Name;
    const char* Caption = "";
    const char* Shortcut = "";
    const char* Hint = "";
    Click OnClick = nullptr;        // null: disabled until its window exists
    bool Checked = false;           // Check items
    bool TOptions::*Option = nullptr;  // Option items, toggled; OnClick runs after
  };
  // A null click leaves the item disabled; see the switch below.
  const auto command = [](const char* name, const char* caption, const char* shortcut, const char* hint,
                          Click click) { return TItem{TItemKind::Command, name, caption, shortcut, hint, click}; };
  // Check rows never have a shortcut; `checked` is only the starting mark.
  const auto check = [](const char* name, const char* caption, const char* hint, bool checked, Click click) {
    return TItem{TItemKind::Check, name, caption, "", hint, click, checked};
  };
  // For option rows only whether `after` is null matters: the loop passes that as ToggleOption's
  // redraw flag, and the pointer itself is never called.
  const auto option = [](const char* name, const char* caption, const char* hint, bool TOptions::*member,
                         Click after) { return TItem{TItemKind::Option, name, caption, "", hint, after, false, member}; };
  // Only a separator that later code must find needs a name; the others stay anonymous.
  const auto separator = [](const char* name = "") { return TItem{TItemKind::Separator, name}; };

  // The last, named separator is hidden at the end of this function, and the recent-file slots are
  // appended after it.
  const TItem fileItems[] = {
      command("OpenFileMenuItem", "Open Linear Programming Problem...", "",
              "Read in text file with constraint and objective function information",
              &TMainForm::OpenFileMenuItemClick),
      command("FileSaveAsMenuItem", "Save Linear Programming Problem...", "",
              "Write out a text file with constraint and objective function information",
              &TMainForm::FileSaveAsMenuItemClick),
      separator(),
      command("OptionsPrinterSetup", "Pri&nter Setup...", "", "Select the currently active printer",
              &TMainForm::OptionsPrinterSetupClick),
      command("PrintTheGraph", "Print The Graph...", "Ctrl+P",
              "Set the graph print parameters before sending output to the printer", nullptr),
      separator(),
      command("ExitMenuItem", "Exit", "Alt+X", "Exit by closing the program", &TMainForm::ExitMenuItemClick),
      separator("FileSeparatorBar3MenuItem"),
  };
  // Rows with a null click show as disabled items.
  const TItem editItems[] = {
      command("GraphDomainMenuItem", "&Graph Background Domain...", "Ctrl+G",
              "Edit the current World Graph Background parameters", nullptr),
      command("EditConstraintsMenuItem", "&Edit Constraints and Objective Function...", "",
              "Edit the current set of linear constraints and the objective function", nullptr),
      command("OptionsEditAutoBoundsMenuItem", "Edit Automatic Lower/Upper Bounds...", "",
              "Change lower and/or upper automatic bounds constraints", nullptr),
      separator(),
      command("EditWindowSizeMenuItem", "Set the Exact Graph Window Size...", "",
              "Set the exact graph window size in either inches or pixels", nullptr),
      command("CopyMetaFileToClipboardMenuItem", "Copy Graph to the Clipboard (&Metafile)...", "",
              "Copy the graph to the Windows clipboard as a Metafile", &TMainForm::CopyMetaFileToClipboardMenuClick),
      command("CopyBitmapToClipboardMenuItem", "Copy Graph to the Clipboard (&Bitmap)...", "",
              "Copy the graph to the Windows clipboard as a Bitmap ", nullptr),
      separator(),
      command("EditCopyProblemMenuItem", "Copy Problem and Solution to the Clipboard", "",
              "Copies the problem setup and all intersection points to the clipboard",
              &TMainForm::EditCopyProblemMenuItemClick),
  };
  // The three trace items are plain checkable actions, not an exclusive group, so their handlers
  // keep the marks consistent. The zoom item starts checked, and its caption, not its mark, shows
  // the mode.
  const TItem modesItems[] = {
      check("NoTraceModeMenu", "No Trace Mo&de", "Turns off all trace modes", true, &TMainForm::NoTraceModeMenuClick),
      check("ObjectiveFunTraceModeMenuItem", "&Objective Function Trace Mode",
            "Sets mode to show points and objective function values", false,
            &TMainForm::ObjectiveFunTraceModeMenuItemClick),
      check("LineTraceModeMenuItem", "Line Trace Mode", "Sets mode to restrict trace points to the chosen line", false,
            &TMainForm::LineTraceModeMenuItemClick),
      separator(),
      check("ZoomMenuItem", "Zoo&m Mode = In", "Toggles the Zoom Mode between In and Out", true,
            &TMainForm::ZoomModeToggleMenuClick),
  };
  // Check for Redundant, Complement and Dual have handlers; the other two rows are disabled.
  const TItem actionItems[] = {
      command("ActionTableOfValuesMenuItem", "Make a Table of Objective Function &Values...", "",
              "Computes Objective Function Values at all intersection points", nullptr),
      command("ActionAutoScaleMenuItem", "Auto-Scale to Show All Intersection Points", "",
              "Automatically determines XY plane extent values", nullptr),
      command("ActionCheckRedundantMenuItem", "Check for Redundant Constraints...", "",
              "Finds any constraints that are not needed", &TMainForm::ActionCheckRedundantMenuItemClick),
      separator(),
      command("ActionComplementMenuItem", "Setup the Complementary Problem", "",
              "Changes all constraints and object function to the opposite type",
              &TMainForm::ActionComplementMenuItemClick),
      command("ActionDualMenuItem", "Setup the Dual Problem", "", "Changes the current (2x2) problem to its Dual",
              &TMainForm::ActionDualMenuItemClick),
  };
  // Shared by the option rows, where it serves only as a non-null "redraw" flag, and by the Redraw
  // command, where it is called.
  const Click redraw = &TMainForm::RedrawBtnClick;
  // Line Definition Integers and Graph Obj. Fun. Manual pass null, so toggling them changes the
  // option without recomputing or redrawing.
  const TItem optionsItems[] = {
      option("OptionsAutoSetLowerBoundsMenuItem", "Auto Set Lower Bounds (Default Non-Negativity)",
             "Sets automatic Lower Bounds", &TOptions::AutoLowerBounds, redraw),
      option("OptionsAutoSetUpperBoundsMenuItem", "Auto Set Upper Bounds", "Sets automatic Upper Bounds",
             &TOptions::AutoUpperBounds, redraw),
      option("OptionsRemoveRedundantMenuItem", "Auto Remove Redundant Constraints",
             "Checks and removes constraints that are not needed", &TOptions::RemoveRedundant, redraw),
      separator(),
      option("OptionsShowIntersectionsMenuItem", "Show Intersection Point Coordinates",
             "Turns on or off the display of intersection points", &TOptions::ShowIntersections, redraw),
      option("OptionsShadeFeasibleMenuItem", "Shade the Region of Feasible Solutions",
             "Turns on or off the shading of the feasible region", &TOptions::ShadeFeasible, redraw),
      option("OptionsLineDefIntegerMenuItem", "Line Definition Uses Nearest Integer Points",
             "Makes defined line points have the nearest integer coordinates", &TOptions::LineDefinitionIntegers,
             nullptr),
      option("OptionsLabelLinesMenuItem", "Label Lines by their Numbers",
             "Displays boxed line numbers for each constraint line", &TOptions::LabelLines, redraw),
      option("OptionsGraphObjFunManualMenuItem", "Graph Obj. Fun. With Defined Y-Intercept", "",
             &TOptions::GraphObjectiveManually, nullptr),
      separator(),
      command("OptioinsManuallyEditObjFunYInterceptMenuItem", "Manually Edit Obj. Fun. Y-Intercept...", "", "",
              nullptr),
      command("PointPlacementMenuItem", "Point Label Placement/Detail Positioning...", "",
              "Allows more precise placement of point labels", nullptr),
      command("RedrawMenu", "&Redraw The Graph", "", "Draw the current set of constraints", redraw),
      command("ChangeGridMenu", "Change The &Grid", "", "Change the Axes/Grid Background Combination",
              &TMainForm::ChangeGridMenuClick),
      separator(),
      command("OptionsColors", "&Line Colors and Styles...", "", "Sets colors and styles for items drawn as lines",
              nullptr),
      command("FillAreaColors", "&Fill Area Colors...", "", "Sets the colors used to fill  regions", nullptr),
      command("DrawingExtrasMenuItem", "Drawing Extras...", "",
              "Add extra points, lines (with arrows), and text labels to the graph", nullptr),
      separator(),
      command("NumericFormatsMenuItem", "&Numeric Formats...", "",
              "Set the display format for all numbers that are displayed", nullptr),
      command("DecimalAnalysisMenuItem", "Decimal Analysis...", "",
              "Used to compare/analyze/compute any decimal values", nullptr),
      command("FontMenu", "F&ont...", "", "Select the font which labels World Graph elements",
              &TMainForm::FontMenuClick),
      separator(),
      check("BeepOnOffMenu", "&Speaker Sounds",
            "Turns use of completion sound on or off for time-consuming operations", false,
            &TMainForm::BeepOnOffMenuClick),
      check("ToolBar", "&Tool Bar", "Toggles the Tool Bar On and Off", true, &TMainForm::ToolBarClick),
  };
  // Kept in a named local so the pointer from c_str() stays valid while the table is read in the
  // loop below; fromUtf8 then copies the text into the action.
  const std::string aboutCaption = std::string("&About ") + ProgramTitle + "...";
  const TItem helpItems[] = {
      command("HelpDialogBoxesMenuItem", "Dialog Box Help...", "", "Help with all dialog boxes used by the program",
              nullptr),
      command("HelpSpecialTopicsMenuItem", "Special Topics Help...", "", "Shows help on Special Topics", nullptr),
      command("HelpUsingAdobePDFHelpMenuItem", "Using Adobe PDF Help Files...", "",
              "How to setup and use Adobe PDF help files", nullptr),
      separator(),
      command("TutorialMenuItem", "Tutorial for New Users...", "", "A Tutorial Help File for first-time users",
              nullptr),
      separator(),
      command("AboutKVOMenuItem", aboutCaption.c_str(), "", "Brief information about this program and its author",
              nullptr),
  };

  // The span refers to a local item array without copying it. This holds only because the arrays
  // live until the loop ends.
  struct TMenu {
    const char* Name;
    const char* Caption;
    const char* Hint;
    std::span<const TItem> Items;
  };
  // The order of this array is the order of the menus on the bar.
  const TMenu menus[] = {
      {"FileMenuItem", "&File", "Opening and Saving Files; Printing Graphs", fileItems},
      {"EditMenuItem", "&Edit", "Edit Graph Domain, Constraints, Objective Function, Automatic Bounds", editItems},
      {"ModesMainMenu", "&Modes", "Sets Trace Modes; Zoom State", modesItems},
      {"ActionMainMenu", "&Action", "Perform Useful Actions", actionItems},
      {"OptionsMainMenu", "&Options",
       "Sets various options for bounds, drawing, colors, numeric formats, and fonts", optionsItems},
      {"Help", "&Help", "Shows various help items", helpItems},
  };

  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu"));
  for (const TMenu& menuDef : menus) {
    // The & in a caption marks the mnemonic letter, for example Alt+F for &File.
    QMenu* menu = bar->addMenu(QString::fromLatin1(menuDef.Caption));
    menu->setObjectName(QString::fromLatin1(menuDef.Name));
    menu->setToolTipsVisible(false);
    // The bar entry is the menu's own action. It gets the menu's name and uses the menu hint as
    // its status tip.
    menu->menuAction()->setObjectName(QString::fromLatin1(menuDef.Name));
    menu->menuAction()->setStatusTip(QString::fromLatin1(menuDef.Hint));
    for (const TItem& item : menuDef.Items) {
      if (item.Kind == TItemKind::Separator) {
        QAction* line = menu->addSeparator();
        // An unnamed separator is left without an object name.
        if (*item.Name != '\0') line->setObjectName(QString::fromLatin1(item.Name));
        continue;
      }
      // Captions are read as UTF-8; names, hints and shortcuts are read as Latin-1.
      QAction* action = menu->addAction(QString::fromUtf8(item.Caption));
      action->setObjectName(QString::fromLatin1(item.Name));
      action->setStatusTip(QString::fromLatin1(item.Hint));
      // The hint is also kept as a dynamic "hint" property for code that reads it by that name.
      action->setProperty("hint", QString::fromLatin1(item.Hint));
      // An empty shortcut string means the item gets no key sequence.
      if (*item.Shortcut != '\0') action->setShortcut(QKeySequence(QString::fromLatin1(item.Shortcut)));
      // Copied so the lambdas below capture the member pointer by value rather than referring to
      // the table row.
      const Click click = item.OnClick;
      switch (item.Kind) {
        case TItemKind::Command:
          // With a null click the item is disabled and nothing is connected.
          action->setEnabled(click != nullptr);
          if (click != nullptr) connect(action, &QAction::triggered, this, [this, click] { (this->*click)(); });
          break;
        case TItemKind::Check:
          action->setCheckable(true);
          action->setChecked(item.Checked);
          // Qt flips a checkable action's mark before it emits triggered, so the handler sees the
          // new mark.
          connect(action, &QAction::triggered, this, [this, click] { (this->*click)(); });
          break;
        case TItemKind::Option: {
          action->setCheckable(true);
          // Only the starting mark; SyncOptionChecks sets these marks again when the options
          // change elsewhere.
          action->setChecked(ProgramState.Options.*item.Option);
          bool TOptions::*member = item.Option;
          connect(action, &QAction::triggered, this,
                  [this, member, action, click] { ToggleOption(member, action, click != nullptr); });
          break;
        }
        case TItemKind::Separator: break;
      }
    }
  }

  // The recent files: filled in as files are opened and saved.
  QMenu* fileMenu = findChild<QMenu*>(QStringLiteral("FileMenuItem"));
  // The name is in fileItems, so the lookup finds it. The line stays hidden, like the slots below,
  // until recent files are listed.
  MenuItem("FileSeparatorBar3MenuItem")->setVisible(false);
  // Six slots with names from MRUFile1MenuItem to MRUFile6MenuItem; for n = 3 the name is
  // "MRUFile3MenuItem". Each starts empty and hidden.
  for (int n = 1; n <= 6; ++n) {
    QAction* recent = fileMenu->addAction(QString());
    recent->setObjectName(QStringLiteral("MRUFile%1MenuItem").arg(n));
    recent->setVisible(false);
  }
}

}  // namespace kvo
