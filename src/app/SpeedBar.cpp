// The toolbar: trace and line definition toggles, the current line, Solve, zoom mode,
// redraw, grid and problem setup.

#include "app/HintText.h"
#include "app/MainForm.h"
#include "app/PaintBox.h"
#include "platform/SvgIcon.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <functional>

namespace kvo {

namespace {

// Runs an action when a mouse button of `buttons` is released over the watched widget.
class TButtonRelease final : public QObject {
 public:
  // The filter is parented to `target`, so Qt destroys it along with the widget; this is why the
  // `new TButtonRelease(...)` results below are never stored or deleted.
  TButtonRelease(QWidget* target, Qt::MouseButtons buttons, std::function<void(const QMouseEvent&)> action)
      : QObject(target), Buttons(buttons), Action(std::move(action)) {
    target->installEventFilter(this);
  }

  // This always returns false, so the release still reaches the watched widget and its own click
  // handling carries on after `Action` has run.
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) {
      const auto& mouse = static_cast<const QMouseEvent&>(*event);
      // `button()` is the single button that caused this release. It only has to be one of
      // `Buttons`, so with `Qt::AllButtons` any release qualifies.
      if (Buttons.testFlag(mouse.button())) Action(mouse);
    }
    return false;
  }

 private:
  Qt::MouseButtons Buttons;
  std::function<void(const QMouseEvent&)> Action;
};

// The full text is kept in the "hint" property. The tooltip gets `ShortHint` of it and the status
// tip gets `LongHint`; the callers in this file write their hints as "short | long". The text is
// read as Latin-1, one byte per character.
void SetHint(QWidget* control, const char* hint) {
  const std::string_view text(hint);
  control->setProperty("hint", QString::fromLatin1(hint));
  control->setToolTip(QString::fromLatin1(ShortHint(text).data(), static_cast<qsizetype>(ShortHint(text).size())));
  control->setStatusTip(QString::fromLatin1(LongHint(text).data(), static_cast<qsizetype>(LongHint(text).size())));
}

// The button is a fixed 40×40 square with a 32×32 icon, loaded from the resource named after
// `glyph`. With `NoFocus`, clicking it never takes keyboard focus. `toggle` makes it checkable,
// which `SpeedButtonClick` relies on for its one-down group.
QToolButton* NewSpeedButton(QWidget* parent, const char* name, const char* glyph, const char* hint, bool toggle) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setFixedSize(40, 40);
  button->setCheckable(toggle);
  button->setAutoRaise(false);
  button->setIcon(SvgIcon(QStringLiteral(":/kvo/icons/%1.svg").arg(QLatin1String(glyph))));
  button->setIconSize(QSize(32, 32));
  button->setFocusPolicy(Qt::NoFocus);
  SetHint(button, hint);
  return button;
}

// With `TabFocus`, Tab can reach the button but a click does not focus it. A null `hint` leaves
// the tooltip and status tip unset.
QPushButton* NewButton(QWidget* parent, const char* name, const char* caption, const char* hint) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setFocusPolicy(Qt::TabFocus);
  if (hint != nullptr) SetHint(button, hint);
  return button;
}

// `number` only makes each separator's object name distinct, such as "ToolBarBevel2".
QFrame* NewBevel(QWidget* parent, int number) {
  auto* bevel = new QFrame(parent);
  bevel->setObjectName(QStringLiteral("ToolBarBevel%1").arg(number));
  bevel->setFrameShape(QFrame::VLine);
  bevel->setFrameShadow(QFrame::Sunken);
  bevel->setFixedHeight(38);
  return bevel;
}

}  // namespace

// The widgets are created first, then laid out, then connected. The handlers below read
// `FunctionTraceSpeedButton`, `SpeedBar` and the other members, so this must run before any of
// them can fire.
void TMainForm::CreateSpeedBar() {
  SpeedBar = new QFrame(this);
  SpeedBar->setObjectName(QStringLiteral("SpeedBar"));
  SpeedBar->setFixedHeight(SpeedBarHeight);
  // The buttons may be cut off on a narrow window rather than hold its width.
  SpeedBar->setMinimumWidth(1);
  // With `ClickFocus`, a click on the bar's empty space takes focus away from the spin box or the
  // graph.
  SpeedBar->setFocusPolicy(Qt::ClickFocus);
  SpeedBar->setAutoFillBackground(true);
  QPalette aqua = SpeedBar->palette();
  aqua.setColor(QPalette::Window, QColor(0x00, 0xFF, 0xFF));
  SpeedBar->setPalette(aqua);

  FunctionTraceSpeedButton = NewSpeedButton(
      SpeedBar, "FunctionTraceSpeedButton", "function-trace",
      "Objective Function Trace Mode | Shows objective function values as you drag the mouse anywhere in the "
      "window; right click tool to edit constraints/objective function",
      true);
  LineTraceSpeedButton = NewSpeedButton(
      SpeedBar, "LineTraceSpeedButton", "line-trace",
      "Line Trace Mode | Shows objective function values as you drag the mouse along a constraint line; right "
      "click button to edit constraints/objective function",
      true);

  LineNumberLabel = new QLabel(QStringLiteral("Line #"), SpeedBar);
  LineNumberLabel->setObjectName(QStringLiteral("LineNumberLabel"));
  LineActiveCheckBox = new QCheckBox(SpeedBar);
  LineActiveCheckBox->setObjectName(QStringLiteral("LineActiveCheckBox"));
  LineActiveCheckBox->setChecked(true);
  SetHint(LineActiveCheckBox, "Turns line On/Off");
  ConstraintNumberSpinEdit = new QSpinBox(SpeedBar);
  ConstraintNumberSpinEdit->setObjectName(QStringLiteral("ConstraintNumberSpinEdit"));
  // Lines are numbered from 1 to `LineCount`, the same count that `TBoundaryGraph` iterates over.
  ConstraintNumberSpinEdit->setRange(1, LineCount);
  ConstraintNumberSpinEdit->setValue(1);
  // The spin box's internal line edit is made read-only, so the number changes only by stepping
  // it, never by typing an out-of-range value.
  ConstraintNumberSpinEdit->findChild<QLineEdit*>()->setReadOnly(true);  // the arrows choose the line
  QFont lineFont(QStringLiteral("Courier New"));
  lineFont.setStyleHint(QFont::TypeWriter);
  lineFont.setPixelSize(16);
  lineFont.setBold(true);
  ConstraintNumberSpinEdit->setFont(lineFont);
  SetHint(ConstraintNumberSpinEdit, "Active Line #");
  LineNumberLabel->setBuddy(ConstraintNumberSpinEdit);

  LineDefinitionSpeedButton = NewSpeedButton(
      SpeedBar, "LineDefinitionSpeedButton", "line-definition",
      "Line Definition/Alterations | After clicking, left drag for new line; right drag to move parallel line", true);
  SolveSpeedButton = NewSpeedButton(
      SpeedBar, "SolveSpeedButton", "solve",
      "Finds Max/Min point for the objective function | Right click tool to edit the constraints/objective function",
      false);

  ZoomBtn = NewButton(SpeedBar, "ZoomBtn", " In",
                      "Change the Zoom Mode | Change = right click graph;  Zoom = double left click, or CTRL + "
                      "Right-drag = zoom rect.; CTRL + right click=Window Size");
  ZoomBtn->setProperty("Tag", 1);
  RedrawBtn = NewButton(SpeedBar, "RedrawBtn", "Redraw",
                        "Draws current problem view | Clears window graphics; right click tool to edit line colors");
  GridTypeBtn = NewButton(SpeedBar, "GridTypeBtn", "Grid",
                          "Change the Axes/Background Grid | Changes the axes/grid combinations; right click tool to "
                          "edit the world graph parameters");
  SetupButton = NewButton(SpeedBar, "SetupButton", "Problem Setup", "Change the Problem Setup");

  // The controls fall into three groups, separated by bevels: trace modes, the current line, and
  // line definition with Solve. The push buttons follow.
  auto* layout = new QHBoxLayout(SpeedBar);
  layout->setContentsMargins(4, 2, 4, 3);
  layout->setSpacing(4);
  layout->addWidget(FunctionTraceSpeedButton);
  layout->addWidget(LineTraceSpeedButton);
  layout->addWidget(NewBevel(SpeedBar, 1));
  layout->addWidget(LineNumberLabel);
  layout->addWidget(LineActiveCheckBox);
  layout->addWidget(ConstraintNumberSpinEdit);
  layout->addWidget(NewBevel(SpeedBar, 2));
  layout->addWidget(LineDefinitionSpeedButton);
  layout->addWidget(SolveSpeedButton);
  layout->addWidget(NewBevel(SpeedBar, 3));
  layout->addWidget(ZoomBtn);
  layout->addWidget(RedrawBtn);
  layout->addWidget(GridTypeBtn);
  layout->addWidget(SetupButton);
  // The stretch takes all spare width at the right end, so the controls stay packed to the left.
  layout->addStretch(1);

  // All three toggle buttons go through `SpeedButtonClick`, which keeps at most one of them down.
  connect(FunctionTraceSpeedButton, &QToolButton::clicked, this,
          [this] { SpeedButtonClick(FunctionTraceSpeedButton); });
  connect(LineTraceSpeedButton, &QToolButton::clicked, this, [this] { SpeedButtonClick(LineTraceSpeedButton); });
  // `SpeedButtonClick` runs first so the other toggles are up before the options are switched.
  // `LineDefinitionSpeedButtonClick` then runs on every click, whether the button went down or up.
  connect(LineDefinitionSpeedButton, &QToolButton::clicked, this, [this] {
    SpeedButtonClick(LineDefinitionSpeedButton);
    LineDefinitionSpeedButtonClick();
  });
  connect(SolveSpeedButton, &QToolButton::clicked, this, &TMainForm::SolveSpeedButtonClick);
  connect(ZoomBtn, &QPushButton::clicked, this, &TMainForm::ZoomBtnClick);
  connect(RedrawBtn, &QPushButton::clicked, this, &TMainForm::RedrawBtnClick);
  connect(GridTypeBtn, &QPushButton::clicked, this, &TMainForm::GridTypeBtnClick);
  // `valueChanged` fires on every step of the arrows, and the check box then shows the newly
  // chosen line's Active flag.
  connect(ConstraintNumberSpinEdit, &QSpinBox::valueChanged, this, &TMainForm::ConstraintNumberSpinEditChange);
  // `clicked` is used rather than `toggled`: `setChecked` in `ShowCurrentLineActive` does not emit
  // `clicked`, so showing a line's state never writes it back or triggers a recompute.
  connect(LineActiveCheckBox, &QCheckBox::clicked, this, &TMainForm::LineActiveCheckBoxClick);

  // Right-button releases. A command whose window is not there yet is a disabled menu
  // item, and triggering it does nothing.
  const auto editConstraints = [this](const QMouseEvent&) { MenuItem("EditConstraintsMenuItem")->trigger(); };
  // These four tool buttons open the constraint editor on a right-button release; their left
  // clicks keep their own actions.
  for (QToolButton* button :
       {FunctionTraceSpeedButton, LineTraceSpeedButton, LineDefinitionSpeedButton, SolveSpeedButton})
    new TButtonRelease(button, Qt::RightButton, editConstraints);
  // On a right-button release, Ctrl held chooses the window-size command; otherwise the
  // graph-domain command runs.
  new TButtonRelease(ZoomBtn, Qt::RightButton, [this](const QMouseEvent& mouse) {
    if (mouse.modifiers().testFlag(Qt::ControlModifier))
      MenuItem("EditWindowSizeMenuItem")->trigger();
    else
      MenuItem("GraphDomainMenuItem")->trigger();
  });
  // The paint box is invalidated after the colours command is triggered, so the graph is repainted
  // with whatever colours are set by then.
  new TButtonRelease(RedrawBtn, Qt::RightButton, [this](const QMouseEvent&) {
    MenuItem("OptionsColors")->trigger();
    PaintBoxWidget->Invalidate();
  });
  new TButtonRelease(GridTypeBtn, Qt::RightButton,
                     [this](const QMouseEvent&) { MenuItem("GraphDomainMenuItem")->trigger(); });
  // `SetupButton` has no `clicked` connection, so this filter is its only action: a release of any
  // mouse button on it opens the constraint editor.
  new TButtonRelease(SetupButton, Qt::AllButtons, editConstraints);
}

// The three toggle buttons are one group: at most one is down, and all may be up.
void TMainForm::SpeedButtonClick(QToolButton* button) {
  // The other toggles are cleared only when `button` has just gone down. Releasing a button leaves
  // all three up.
  if (button->isChecked()) {
    for (QToolButton* other : {FunctionTraceSpeedButton, LineTraceSpeedButton, LineDefinitionSpeedButton})
      if (other != button) other->setChecked(false);
  }
  // `LineDefinitionSpeedButtonClick` calls `UpdateTraceMode` itself after changing the options, so
  // it is skipped here for that button.
  if (button != LineDefinitionSpeedButton) UpdateTraceMode();
}

// The five drawing options are saved into `SavedLineDefinitionOptions`, and then forced: no
// redundancy removal, no automatic bounds, no shading, intersections shown. The menu checks are
// synced before the repaint, and the trace mode is updated last. `RestoreLineDefinitionOptions`
// copies the saved values back.
void TMainForm::LineDefinitionSpeedButtonClick() {
  TOptions& options = ProgramState.Options;
  SavedLineDefinitionOptions = {options.RemoveRedundant, options.AutoLowerBounds, options.AutoUpperBounds,
                                options.ShadeFeasible, options.ShowIntersections};
  options.RemoveRedundant = false;
  options.AutoLowerBounds = false;
  options.AutoUpperBounds = false;
  options.ShadeFeasible = false;
  options.ShowIntersections = true;
  SyncOptionChecks();
  PaintBoxPaint();
  UpdateTraceMode();
}

// This puts back the five options saved by `LineDefinitionSpeedButtonClick` and syncs the menu
// checks. It does not repaint, so the caller has to.
void TMainForm::RestoreLineDefinitionOptions() {
  TOptions& options = ProgramState.Options;
  options.RemoveRedundant = SavedLineDefinitionOptions.RemoveRedundant;
  options.AutoLowerBounds = SavedLineDefinitionOptions.AutoLowerBounds;
  options.AutoUpperBounds = SavedLineDefinitionOptions.AutoUpperBounds;
  options.ShadeFeasible = SavedLineDefinitionOptions.ShadeFeasible;
  options.ShowIntersections = SavedLineDefinitionOptions.ShowIntersections;
  SyncOptionChecks();
}

// After toggling the zoom mode, keyboard focus is put on the bar itself rather than left
// elsewhere.
void TMainForm::ZoomBtnClick() {
  ZoomModeToggleMenuClick();
  SpeedBar->setFocus();
}

void TMainForm::GridTypeBtnClick() {
  MenuItem("ChangeGridMenu")->trigger();
  SpeedBar->setFocus();
}

// The new value from the signal is ignored; `CurrentLine()` reads the line number again.
void TMainForm::ConstraintNumberSpinEditChange() { ShowCurrentLineActive(); }

void TMainForm::ShowCurrentLineActive() {
  LineActiveCheckBox->setChecked(ProgramState.Problem.Constraints[CurrentLine()].Active);
}

// The constraint's flag is set, then the problem is recomputed, and only then is the graph
// painted. Painting first would show the state from before the change.
void TMainForm::LineActiveCheckBoxClick(bool checked) {
  ProgramState.Problem.Constraints[CurrentLine()].Active = checked;
  RecomputeProblem();
  PaintBoxPaint();
}

}  // namespace kvo
