// Solve, the Action menu's whole-problem commands and the Edit menu's copies.

#include "app/CommonDialogs.h"
#include "app/GraphPicture.h"
#include "app/MainForm.h"
#include "app/PaintBox.h"
#include "app/ShownMessages.h"
#include "app/SvgCopyText.h"
#include "core/CapturedMessages.h"
#include "core/ProblemReport.h"
#include "core/SolveMessage.h"
#include "core/Transformations.h"
#include "platform/QtClipboard.h"

#include <QSaveFile>
#include <QScreen>

namespace kvo {

// SolveMessage decides from the problem whether anything is shown and in which kind of box; None
// shows nothing.
void TMainForm::SolveSpeedButtonClick() {
  const TSolveMessage solve = SolveMessage(ProgramState.Problem);
  switch (solve.Kind) {
    case TSolveMessageKind::None: break;
    case TSolveMessageKind::Information: UserMessages.Information(solve.Text); break;
    case TSolveMessageKind::Error: UserMessages.Error(solve.Text); break;
  }
}

void TMainForm::ActionCheckRedundantMenuItemClick() { CheckRedundantConstraints(ProgramState, UserMessages); }

// Messages pass through TShownMessages so that their texts reach AfterProblemRewrite, which keeps
// the redrawn picture from repeating them; the complement always redraws.
void TMainForm::ActionComplementMenuItemClick() {
  TShownMessages shown(UserMessages);
  SetupComplementaryProblem(ProgramState, shown);
  AfterProblemRewrite(shown.Texts);
}

void TMainForm::ActionDualMenuItemClick() {
  TShownMessages shown(UserMessages);
  // Unlike the complement, the picture is redrawn only when SetupDualProblem reports success.
  if (SetupDualProblem(ProgramState, shown)) AfterProblemRewrite(shown.Texts);
}

// The rewrite has recomputed the problem; the picture follows.
void TMainForm::AfterProblemRewrite(const std::vector<std::string>& recomputeMessages) {
  // The recompute's messages are handled before the repaint.
  AfterRecompute(recomputeMessages);
  PaintBoxPaint();
}

void TMainForm::EditCopyProblemMenuItemClick() { CopyTextToClipboard(ProblemAndSolutionText(ProgramState.Problem)); }

// The SVG is drawn at the paint box's current size. The copy question and the save question are
// asked independently, so declining the copy still leads to the save question.
void TMainForm::CopyMetaFileToClipboardMenuClick() {
  const QSize size = PaintBoxWidget->size();
  // What the picture has to say was said when it was drawn on the screen.
  TCapturedMessages unused;
  const QByteArray svg = RenderGraphSvg(ProgramState, size, QStringLiteral("Varnet"),
                                        QStringLiteral("Created by Varnet Program"), unused);
  // An empty SVG ends the command before either question is asked.
  if (svg.isEmpty()) return;
  const QScreen* display = screen();
  // 96 dpi is used when the window has no screen; the dpi values feed only the size question.
  const double dpiX = display != nullptr ? display->logicalDotsPerInchX() : 96.0;
  const double dpiY = display != nullptr ? display->logicalDotsPerInchY() : 96.0;
  if (UserMessages.Confirm(PictureSizeQuestion(size.width(), size.height(), dpiX, dpiY))) CopySvgToClipboard(svg);
  if (!UserMessages.Confirm(SavePictureQuestion)) return;

  const QString svgFilter = QStringLiteral("SVG Pictures (*.svg)");
  const QString path = SaveFilePath(Dialogs, this,
                                    {QStringLiteral("Save the Graph Picture"),
                                     svgFilter + QStringLiteral(";;All Files (*)"), svgFilter, QStringLiteral("svg")},
                                    UserMessages);
  // An empty path ends the command without writing anything.
  if (path.isEmpty()) return;
  // Written beside the target and renamed over it, so a failed save leaves the old file.
  QSaveFile file(path);
  // A failed open, a short write or a failed commit each give the same error naming the path;
  // commit is the step that replaces the target.
  if (!file.open(QIODevice::WriteOnly) || file.write(svg) != svg.size() || !file.commit())
    UserMessages.Error("Cannot save the file\r\n" + path.toStdString());
}

}  // namespace kvo
