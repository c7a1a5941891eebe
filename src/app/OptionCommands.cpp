// Modes and Options menus: trace modes, zoom mode, option check marks, grid, font,
// speaker sounds and the toolbar.

#include "app/CommonDialogs.h"
#include "app/MainForm.h"
#include "platform/QtCanvas.h"

#include <QAction>
#include <QFrame>
#include <QPushButton>
#include <QToolButton>

namespace kvo {

void TMainForm::NoTraceModeMenuClick() {
  // The line definition button stays as it is.
  FunctionTraceSpeedButton->setChecked(false);
  LineTraceSpeedButton->setChecked(false);
  // Clicking an already marked item makes Qt unmark it; setting it again keeps No Trace marked
  // however often it is clicked.
  MenuItem("NoTraceModeMenu")->setChecked(true);
  UpdateTraceMode();
}

void TMainForm::ObjectiveFunTraceModeMenuItemClick() {
  // The button is checked first, then the toolbar's own click handler runs, so the menu and the
  // toolbar share one path.
  FunctionTraceSpeedButton->setChecked(true);
  SpeedButtonClick(FunctionTraceSpeedButton);
}

void TMainForm::LineTraceModeMenuItemClick() {
  LineTraceSpeedButton->setChecked(true);
  SpeedButtonClick(LineTraceSpeedButton);
}

void TMainForm::ZoomModeToggleMenuClick() {
  QAction* item = MenuItem("ZoomMenuItem");
  // Flips between In and Out. The new captions have no & mnemonic, unlike the table's starting
  // caption.
  if (!ZoomModeIn) {
    item->setText(QStringLiteral("Zoom Mode = In"));
    ZoomBtn->setText(QStringLiteral(" In"));
    ZoomModeIn = true;
  } else {
    item->setText(QStringLiteral("Zoom Mode = Out"));
    ZoomBtn->setText(QStringLiteral("Out"));
    ZoomModeIn = false;
  }
  // The Tag property is 1 for zoom in and 0 for zoom out.
  ZoomBtn->setProperty("Tag", ZoomModeIn ? 1 : 0);
  item->setChecked(true);  // the item's mark never changes; its caption does
  ZoomBtn->update();
  UpdateTraceMode();
}

void TMainForm::ToggleOption(bool TOptions::*option, QAction* item, bool redraw) {
  // Qt has already flipped the mark before triggered fires, so the mark is the new value of the
  // option.
  ProgramState.Options.*option = item->isChecked();
  if (redraw) RedrawBtnClick();
}

void TMainForm::SyncOptionChecks() {
  const struct {
    const char* item;
    bool TOptions::*option;
  } marks[] = {
      {"OptionsAutoSetLowerBoundsMenuItem", &TOptions::AutoLowerBounds},
      {"OptionsAutoSetUpperBoundsMenuItem", &TOptions::AutoUpperBounds},
      {"OptionsRemoveRedundantMenuItem", &TOptions::RemoveRedundant},
      {"OptionsShowIntersectionsMenuItem", &TOptions::ShowIntersections},
      {"OptionsShadeFeasibleMenuItem", &TOptions::ShadeFeasible},
      {"OptionsLineDefIntegerMenuItem", &TOptions::LineDefinitionIntegers},
      {"OptionsLabelLinesMenuItem", &TOptions::LabelLines},
      {"OptionsGraphObjFunManualMenuItem", &TOptions::GraphObjectiveManually},
  };
  // Each name must match an option row built by CreateMainMenu; MenuItem returns null for an
  // unknown name.
  for (const auto& mark : marks) MenuItem(mark.item)->setChecked(ProgramState.Options.*mark.option);
}

void TMainForm::ChangeGridMenuClick() {
  // Only the grid changes, so the picture is redrawn without a recompute.
  ProgramState.Problem.WorldGraph.CycleGridIndex();
  PaintBoxPaint();
}

void TMainForm::FontMenuClick() {
  TFont& graphFont = ProgramState.Problem.WorldGraph.GraphFont;
  const std::optional<QFont> chosen = Dialogs.ChooseFont(this, ToQFont(graphFont));
  if (!chosen) return;
  graphFont = FromQFont(*chosen, graphFont);
  PaintBoxPaint();
}

void TMainForm::BeepOnOffMenuClick() {
  SpeakerSoundsOn = !SpeakerSoundsOn;
  // The mark is set from the flag rather than left to Qt's own toggle, so the two cannot drift
  // apart.
  MenuItem("BeepOnOffMenu")->setChecked(SpeakerSoundsOn);
}

void TMainForm::ToolBarClick() {
  SpeedBar->setHidden(!SpeedBar->isHidden());
  // The mark follows the bar's actual visibility after the flip.
  MenuItem("ToolBar")->setChecked(!SpeedBar->isHidden());
}

}  // namespace kvo
