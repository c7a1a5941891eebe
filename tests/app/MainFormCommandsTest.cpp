// The main window's commands driven through its menu items and toolbar controls, with
// their effect on the program state and the messages they show.

#include "MainFormFixture.h"

#include "app/GraphPicture.h"
#include "app/PaintBox.h"
#include "app/RecentFiles.h"
#include "app/SingleInstanceGuard.h"
#include "core/ProblemReport.h"
#include "core/Recompute.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

namespace kvo {

namespace {

// True when any intersection point lies on the given line, as either of the two lines that meet
// there.
bool HasLine(const std::vector<TIntersectionPoint>& points, int line) {
  for (const auto& p : points)
    if (p.Line1 == line || p.Line2 == line) return true;
  return false;
}

// Reads only the first line, trimmed of its break; a file that cannot be opened gives an empty
// string.
QString FirstLine(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readLine()).trimmed();
}

using Kind = TCapturedMessages::Kind;

}  // namespace

class MainFormCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  // Each option item must flip both its option and its check mark. The first six must also cause a
  // new render, and the last two must not.
  void OptionTogglesRecomputeAndRedrawOrOnlyToggle() {
    const struct {
      const char* item;
      // A pointer to member lets each table row name the TOptions field its menu item drives.
      bool TOptions::*option;
      bool redraws;
    } cases[] = {
        {"OptionsAutoSetLowerBoundsMenuItem", &TOptions::AutoLowerBounds, true},
        {"OptionsAutoSetUpperBoundsMenuItem", &TOptions::AutoUpperBounds, true},
        {"OptionsRemoveRedundantMenuItem", &TOptions::RemoveRedundant, true},
        {"OptionsShowIntersectionsMenuItem", &TOptions::ShowIntersections, true},
        {"OptionsShadeFeasibleMenuItem", &TOptions::ShadeFeasible, true},
        {"OptionsLabelLinesMenuItem", &TOptions::LabelLines, true},
        {"OptionsLineDefIntegerMenuItem", &TOptions::LineDefinitionIntegers, false},
        {"OptionsGraphObjFunManualMenuItem", &TOptions::GraphObjectiveManually, false},
    };
    for (const auto& c : cases) {
      // Each case gets a new fixture, so every toggle starts from the default options.
      TMainFormFixture f;
      f.Shown();
      const bool before = f.State.Options.*c.option;
      const int renders = f.Form->PaintBox()->RenderCount();
      f.Item(c.item)->trigger();
      QVERIFY2(f.State.Options.*c.option == !before, c.item);
      QVERIFY2(f.Item(c.item)->isChecked() == !before, c.item);
      // A rise in RenderCount marks a redraw; comparing the result with redraws checks both that
      // redraws happen and that they don't.
      QVERIFY2((f.Form->PaintBox()->RenderCount() > renders) == c.redraws, c.item);
    }
  }

  // With lower bounds off, the recompute drops the bound lines, leaving only the three pairwise
  // meetings of the default problem's lines. Turning the option back on brings the bound points
  // back.
  void LowerBoundsToggleRecomputesTheIntersections() {
    TMainFormFixture f;
    f.Shown();
    QVERIFY(HasLine(f.State.Problem.Intersections, LowerBoundXLine));
    f.Item("OptionsAutoSetLowerBoundsMenuItem")->trigger();
    QVERIFY(!HasLine(f.State.Problem.Intersections, LowerBoundXLine));
    QCOMPARE(f.State.Problem.Intersections.size(), std::size_t{3});  // the three lines meet pairwise
    f.Item("OptionsAutoSetLowerBoundsMenuItem")->trigger();
    QVERIFY(HasLine(f.State.Problem.Intersections, LowerBoundXLine));
  }

  // Walks a sequence of clicks and menu choices. After each step it checks the resulting mode, the
  // status text, the three menu check marks and how many of the three tool buttons are down.
  // Clicking a trace button that is already down returns to no trace.
  void TraceModeFollowsTheToggleButtonsAndModesMenu() {
    const char* none = " Ctrl key + Left mouse = translate; Ctrl key + Right mouse = zoom-in rectangle";
    const char* function = " Hold left/right mouse button down and drag the mouse over the graph";
    const char* line = " Hold left/right mouse button down and drag the mouse horizontally over the graph";
    const char* definition = " To change the current line, click a point and drag and release the mouse";
    const struct {
      const char* step;  // a button clicked or a menu item triggered
      TTraceMode mode;
      const char* status;
      bool noTrace, functionTrace, lineTrace;
    } steps[] = {
        {"FunctionTraceSpeedButton", ObjectiveFunctionTrace, function, false, true, false},
        {"LineTraceSpeedButton", LineTrace, line, false, false, true},
        {"LineTraceSpeedButton", NoTrace, none, true, false, false},
        {"ObjectiveFunTraceModeMenuItem", ObjectiveFunctionTrace, function, false, true, false},
        {"NoTraceModeMenu", NoTrace, none, true, false, false},
        {"LineTraceModeMenuItem", LineTrace, line, false, false, true},
        {"LineDefinitionSpeedButton", LineDefinition, definition, true, false, false},
        // The trace buttons go up; line definition stays on.
        {"NoTraceModeMenu", LineDefinition, definition, true, false, false},
        {"ObjectiveFunTraceModeMenuItem", ObjectiveFunctionTrace, function, false, true, false},
    };
    TMainFormFixture f;
    f.Shown();
    QCOMPARE(f.Form->TraceMode(), NoTrace);
    QCOMPARE(f.StatusText(), QString::fromLatin1(none));
    int n = 0;
    for (const auto& s : steps) {
      // Numbering the steps in failure messages tells repeated items apart.
      const QByteArray what = QByteArray::number(++n) + " " + s.step;
      // Names of tool buttons are clicked; any other name is triggered as a menu item.
      if (auto* button = f.Control<QToolButton>(s.step))
        button->click();
      else
        f.Item(s.step)->trigger();
      QVERIFY2(f.Form->TraceMode() == s.mode, what);
      QVERIFY2(f.StatusText() == QString::fromLatin1(s.status), what);
      QVERIFY2(f.Item("NoTraceModeMenu")->isChecked() == s.noTrace, what);
      QVERIFY2(f.Item("ObjectiveFunTraceModeMenuItem")->isChecked() == s.functionTrace, what);
      QVERIFY2(f.Item("LineTraceModeMenuItem")->isChecked() == s.lineTrace, what);
      const int down = f.Control<QToolButton>("FunctionTraceSpeedButton")->isChecked() +
                       f.Control<QToolButton>("LineTraceSpeedButton")->isChecked() +
                       f.Control<QToolButton>("LineDefinitionSpeedButton")->isChecked();
      // In every mode except NoTrace exactly one button is down. In line definition the no-trace
      // menu item is still the checked one.
      QVERIFY2(down == (s.mode == NoTrace ? 0 : 1), what);
    }
  }

  // Two triggers first change upper bounds and intersections. Entering line definition then clears
  // redundancy removal, both automatic bounds and shading while intersections stay shown, and the
  // menu checks follow. RestoreLineDefinitionOptions turns both bounds and shading back on and
  // leaves intersections and redundancy removal off.
  void LineDefinitionSavesTheOptionsAndShowsOnlyLines() {
    TMainFormFixture f;
    f.Shown();
    f.Item("OptionsAutoSetUpperBoundsMenuItem")->trigger();
    f.Item("OptionsShowIntersectionsMenuItem")->trigger();
    f.Control<QToolButton>("LineDefinitionSpeedButton")->click();
    const TOptions& o = f.State.Options;
    QVERIFY(!o.RemoveRedundant && !o.AutoLowerBounds && !o.AutoUpperBounds && !o.ShadeFeasible);
    QVERIFY(o.ShowIntersections);
    QVERIFY(!f.Item("OptionsShadeFeasibleMenuItem")->isChecked());
    QVERIFY(f.Item("OptionsShowIntersectionsMenuItem")->isChecked());
    f.Form->RestoreLineDefinitionOptions();
    QVERIFY(o.AutoLowerBounds && o.AutoUpperBounds && o.ShadeFeasible && !o.ShowIntersections && !o.RemoveRedundant);
    QVERIFY(f.Item("OptionsAutoSetUpperBoundsMenuItem")->isChecked());
  }

  void SpinBoxShowsAndCheckBoxSetsTheCurrentLine() {
    TMainFormFixture f;
    f.Shown();
    auto* spin = f.Control<QSpinBox>("ConstraintNumberSpinEdit");
    auto* active = f.Control<QCheckBox>("LineActiveCheckBox");
    spin->setValue(4);
    QVERIFY(!active->isChecked());  // line 4 is not in use at start
    active->click();
    QVERIFY(f.State.Problem.Constraints[4].Active);
    QVERIFY(HasLine(f.State.Problem.Intersections, 4));
    spin->setValue(1);
    QVERIFY(active->isChecked());
    active->click();
    QVERIFY(!f.State.Problem.Constraints[1].Active);
    QVERIFY(!HasLine(f.State.Problem.Intersections, 1));
    spin->setValue(4);
    QVERIFY(active->isChecked());
  }

  // A problem saved with changed values is opened through the menu. Its intersection count is
  // compared with a direct RecomputeProblem of the same state, which shows that opening
  // recomputes. The open filter must offer both *.txt and *.TXT.
  void OpenReadsTheFileRecomputesAndRemembersIt() {
    TMainFormFixture f;
    f.Shown();
    TProgramState saved;
    saved.Problem.Constraints[1].C = 7.0L;
    saved.Problem.ObjectiveFunction.A = 5.0L;
    saved.Problem.Maximize = false;
    const QString path = f.SaveProblem(QStringLiteral("problem.txt"), saved);
    QVERIFY(!path.isEmpty());
    f.Dialogs.OpenAnswer = path;
    f.Item("OpenFileMenuItem")->trigger();
    // On failure, the first captured message becomes the diagnostic text.
    QVERIFY2(f.Messages.Empty(), f.Messages.Empty() ? "" : f.Messages.Texts().front().c_str());
    QCOMPARE(f.State.Problem.Constraints[1].C, 7.0L);
    QCOMPARE(f.State.Problem.ObjectiveFunction.A, 5.0L);
    QVERIFY(!f.State.Problem.Maximize);
    TProgramState expected = saved;
    TCapturedMessages recomputing;
    RecomputeProblem(expected, recomputing);
    QCOMPARE(f.State.Problem.Intersections.size(), expected.Problem.Intersections.size());
    QCOMPARE(f.Form->RecentFiles().MRUList().value(0), path);
    QVERIFY(f.Dialogs.OpenFilters.contains(QStringLiteral("*.txt")));
    QVERIFY(f.Dialogs.OpenFilters.contains(QStringLiteral("*.TXT")));
  }

  // A missing file gives exactly one error, the path after a CR LF, and neither the problem nor
  // the recent list changes.
  void OpenOfAMissingFileShowsAnErrorAndChangesNothing() {
    TMainFormFixture f;
    f.Shown();
    const QString path = f.Folder.filePath(QStringLiteral("missing.txt"));
    const TCons problemBefore = f.State.Problem;
    f.Dialogs.OpenAnswer = path;
    f.Item("OpenFileMenuItem")->trigger();
    QCOMPARE(f.Messages.entries.size(), std::size_t{1});
    QCOMPARE(f.Messages.entries[0].kind, Kind::Error);
    QCOMPARE(QString::fromStdString(f.Messages.entries[0].text), QStringLiteral("Cannot read the file\r\n") + path);
    QVERIFY(f.State.Problem.Constraints == problemBefore.Constraints);
    QVERIFY(f.State.Problem.Intersections == problemBefore.Intersections);
    QVERIFY(f.Form->RecentFiles().MRUList().isEmpty());
  }

  // With no answers set for the fixture's dialogs, neither command may show a message, render, or
  // write a file into the folder.
  void CancelledOpenAndSaveDoNothing() {
    TMainFormFixture f;
    f.Shown();
    const int renders = f.Form->PaintBox()->RenderCount();
    f.Item("OpenFileMenuItem")->trigger();
    f.Item("FileSaveAsMenuItem")->trigger();
    QVERIFY(f.Messages.Empty());
    QCOMPARE(f.Form->PaintBox()->RenderCount(), renders);
    QVERIFY(QDir(f.Folder.path()).entryList(QDir::Files).isEmpty());
  }

  // An extension is added only when the name has none: "problem" and "problem." both become
  // problem.txt, while problem.lp and Problem.TXT keep their names. The file's first line records
  // the full path written.
  void SaveAddsTheTextExtensionWhenTheNameHasNone() {
    const struct {
      const char* given;
      const char* written;
    } cases[] = {
        {"problem", "problem.txt"},
        {"problem.", "problem.txt"},
        {"problem.lp", "problem.lp"},
        {"Problem.TXT", "Problem.TXT"},
    };
    for (const auto& c : cases) {
      TMainFormFixture f;
      f.Shown();
      f.Dialogs.SaveAnswer = f.Folder.filePath(QString::fromLatin1(c.given));
      f.Item("FileSaveAsMenuItem")->trigger();
      const QString written = f.Folder.filePath(QString::fromLatin1(c.written));
      QVERIFY2(QFile::exists(written), c.given);
      QCOMPARE(FirstLine(written), QStringLiteral("Comment : File = ") + written);
      QCOMPARE(f.Dialogs.LastSave.selectedFilter, QStringLiteral("Text Files (*.txt)"));
      QCOMPARE(f.Form->RecentFiles().MRUList().value(0), written);
      QVERIFY2(f.Messages.Empty(), c.given);
    }
  }

  void RecentFileItemOpensItsFile() {
    TMainFormFixture f;
    f.Shown();
    TProgramState saved;
    saved.Problem.Constraints[2].C = 9.0L;
    const QString path = f.SaveProblem(QStringLiteral("recent.txt"), saved);
    QVERIFY(!path.isEmpty());
    f.Dialogs.SaveAnswer = f.Folder.filePath(QStringLiteral("other.txt"));
    // Putting the path first in the list makes the first recent item and its separator visible;
    // triggering that item reads the file.
    f.Form->RecentFiles().MRUUpdateTheList(path);
    QAction* first = f.Item("MRUFile1MenuItem");
    QVERIFY(first->isVisible());
    QVERIFY(f.Item("FileSeparatorBar3MenuItem")->isVisible());
    first->trigger();
    QCOMPARE(f.State.Problem.Constraints[2].C, 9.0L);
  }

  // The startup file in the folder is read at the first show only. A later hide, show and FormShow
  // must not read it again over the changed value.
  void StartupProblemFileIsReadAtTheFirstShowOnly() {
    TMainFormFixture f;
    TProgramState startup;
    startup.Problem.Constraints[3].C = 21.0L;
    QVERIFY(!f.SaveProblem(QStringLiteral("StartupKVO.txt"), startup).isEmpty());
    f.Shown();
    QCOMPARE(f.State.Problem.Constraints[3].C, 21.0L);
    f.State.Problem.Constraints[3].C = 5.0L;
    f.Form->hide();
    f.Form->show();
    f.Form->FormShow();
    QCoreApplication::processEvents();
    QCOMPARE(f.State.Problem.Constraints[3].C, 5.0L);
  }

  // When a file is also named for startup, both are read: the startup file first and the named one
  // last. The named problem therefore wins, and the recent list holds the named path then the
  // startup path.
  void StartupFilesAreReadAtTheFirstShow() {
    TMainFormFixture f;
    TProgramState startup;
    startup.Problem.Constraints[3].C = 21.0L;
    TProgramState named;
    named.Problem.ObjectiveFunction.B = 8.0L;
    const QString startupPath = f.SaveProblem(QStringLiteral("StartupKVO.txt"), startup);
    QVERIFY(!startupPath.isEmpty());
    const QString namedPath = f.SaveProblem(QStringLiteral("named.txt"), named);
    QVERIFY(!namedPath.isEmpty());
    f.Form->SetStartupFile(namedPath);
    f.Shown();
    // Both files hold whole problems: the named one, read last, wins.
    QCOMPARE(f.State.Problem.ObjectiveFunction.B, 8.0L);
    QCOMPARE(f.State.Problem.Constraints[3].C, named.Problem.Constraints[3].C);
    QCOMPARE(f.Form->RecentFiles().MRUList().value(0), namedPath);
    QCOMPARE(f.Form->RecentFiles().MRUList().value(1), startupPath);
  }

  // A later instance connecting to the running one's server passes on its file, which the window
  // opens as Open does, recent list included; a missing file gives the same single error. Delivery
  // goes through the event loop, hence QTRY with a 2 second limit, and the name with ü checks that
  // a non-ASCII path arrives intact.
  void AFileNamedByALaterStartIsOpenedAsOpenDoes() {
    TMainFormFixture f;
    f.Shown();
    TSingleInstanceGuard running(f.Folder.filePath(QStringLiteral("guard")));
    QVERIFY(running.TryToBecomeFirst());
    QObject::connect(&running, &TSingleInstanceGuard::FileOpenRequested, f.Form.get(),
                     &TMainForm::OpenFileOfALaterStart);
    TProgramState saved;
    saved.Problem.Constraints[1].C = 7.0L;
    const QString path = f.SaveProblem(QStringLiteral("from the file manager ü.txt"), saved);
    QVERIFY(!path.isEmpty());

    TSingleInstanceGuard later(running.ServerName());
    QVERIFY(!later.TryToBecomeFirst(path));
    QTRY_COMPARE_WITH_TIMEOUT(f.Form->RecentFiles().MRUList().value(0), path, 2000);
    QCOMPARE(f.State.Problem.Constraints[1].C, 7.0L);
    QVERIFY(f.Messages.Empty());

    const QString missing = f.Folder.filePath(QStringLiteral("gone.txt"));
    const TCons problemBefore = f.State.Problem;
    TSingleInstanceGuard another(running.ServerName());
    QVERIFY(!another.TryToBecomeFirst(missing));
    QTRY_COMPARE_WITH_TIMEOUT(f.Messages.entries.size(), std::size_t{1}, 2000);
    QCOMPARE(f.Messages.entries[0].kind, Kind::Error);
    QCOMPARE(QString::fromStdString(f.Messages.entries[0].text), QStringLiteral("Cannot read the file\r\n") + missing);
    QVERIFY(f.State.Problem.Constraints == problemBefore.Constraints);
  }

  // A request made before the first show, or while a modal dialog is open, is held and carried out
  // later. The 400 ms waits show that it has not run in the meantime.
  void AFileOfALaterStartWaitsForTheFirstShowAndForAnOpenDialog() {
    TMainFormFixture f;
    TProgramState first;
    first.Problem.Constraints[1].C = 7.0L;
    TProgramState second;
    second.Problem.Constraints[2].C = 9.0L;
    const QString firstPath = f.SaveProblem(QStringLiteral("first.txt"), first);
    const QString secondPath = f.SaveProblem(QStringLiteral("second.txt"), second);
    QVERIFY(!firstPath.isEmpty() && !secondPath.isEmpty());

    // During the splash period: nothing to draw on yet.
    f.Form->OpenFileOfALaterStart(firstPath);
    QTest::qWait(400);
    QVERIFY(f.Form->RecentFiles().MRUList().isEmpty());
    f.Shown();
    QTRY_COMPARE_WITH_TIMEOUT(f.Form->RecentFiles().MRUList().value(0), firstPath, 2000);
    QCOMPARE(f.State.Problem.Constraints[1].C, 7.0L);

    // A dialog would write back the problem it shows over the file read under it.
    QDialog dialog(f.Form.get());
    bool readUnderTheDialog = true;
    // Queued so it runs inside dialog.exec's loop: the request is made while the dialog is open,
    // checked 400 ms later, and the dialog is then accepted.
    QTimer::singleShot(0, &dialog, [&] {
      f.Form->OpenFileOfALaterStart(secondPath);
      QTimer::singleShot(400, &dialog, [&] {
        readUnderTheDialog = f.Form->RecentFiles().MRUList().value(0) == secondPath;
        dialog.accept();
      });
    });
    dialog.exec();
    QVERIFY(!readUnderTheDialog);
    QTRY_COMPARE_WITH_TIMEOUT(f.Form->RecentFiles().MRUList().value(0), secondPath, 2000);
    QCOMPARE(f.State.Problem.Constraints[2].C, 9.0L);
  }

  // With objective 2X + 3Y, the default problem's minimum is at (0,0) with F = 0 and its maximum
  // at (3,9) with F = 2*3 + 3*9 = 33.
  void SolveReportsTheOptimaOfTheDefaultProblem() {
    TMainFormFixture f;
    f.Shown();
    f.Control<QToolButton>("SolveSpeedButton")->click();
    QCOMPARE(f.Messages.entries.size(), std::size_t{1});
    QCOMPARE(f.Messages.entries[0].kind, Kind::Information);
    QCOMPARE(f.Messages.entries[0].text,
             std::string("The minimum objective function value occurs when\r\nX = 0  and\r\nY = 0\r\nF(X,Y) = 0\r\n"
                         "\r\nThe maximum objective function value occurs when\r\nX = 3  and\r\nY = 9\r\n"
                         "F(X,Y) = 33\r\n"));
  }

  void SolveWithoutAFeasiblePointIsAnError() {
    TMainFormFixture f;
    f.Shown();
    f.State.Problem.Constraints[1] = {1.0L, 1.0L, -1.0L, true, true};  // x + y <= -1 against x, y >= 0
    f.Form->RedrawBtnClick();
    f.Messages.Clear();
    f.Control<QToolButton>("SolveSpeedButton")->click();
    QCOMPARE(f.Messages.Errors(),
             std::vector<std::string>{"Sorry; there are no intersection (feasible) points to test!\r\n"
                                      "The problem setup is either inconsistent or incomplete."});
  }

  // The default problem is set to both maximize and minimize, so Dual refuses and leaves both
  // flags set. The redundancy check reports that every constraint is used.
  void ActionCommandsShowTheirMessages() {
    TMainFormFixture f;
    f.Shown();
    f.Item("ActionCheckRedundantMenuItem")->trigger();
    f.Item("ActionDualMenuItem")->trigger();
    QCOMPARE(f.Messages.entries.size(), std::size_t{2});
    QCOMPARE(f.Messages.entries[0], (TCapturedMessages::Entry{Kind::Information, "All constraints are being used!"}));
    QCOMPARE(f.Messages.entries[1],
             (TCapturedMessages::Entry{Kind::Error,
                                       "Sorry, but the Dual requires a Maximize only\r\nor a Minimize only type of "
                                       "problem!\r\n\r\nYour current problem is setup to do both!"}));
    QVERIFY(f.State.Problem.Maximize && f.State.Problem.Minimize);
  }

  // Max 3x + 5y with x + 2y <= 10 and 3x + y <= 15 has the dual min 10u + 15v with u + 3v >= 3 and
  // 2u + v >= 5. The right-hand sides become the objective, the columns become rows, and <=
  // becomes >=. A warning about lower bounds is shown, then the problem is rewritten and redrawn.
  void DualOfATwoLineProblemWarnsThenRewritesAndRedraws() {
    TMainFormFixture f;
    f.Shown();
    TCons& p = f.State.Problem;
    p.Constraints[1] = {1.0L, 2.0L, 10.0L, true, true};
    p.Constraints[2] = {3.0L, 1.0L, 15.0L, true, true};
    p.Constraints[3].Active = false;
    p.ObjectiveFunction = {3.0L, 5.0L};
    p.Minimize = false;
    f.Form->RedrawBtnClick();
    f.Messages.Clear();
    const int renders = f.Form->PaintBox()->RenderCount();
    f.Item("ActionDualMenuItem")->trigger();
    QCOMPARE(f.Messages.Texts(), std::vector<std::string>{"This is just a warning about the dual setup.\r\n"
                                                          "You have set the option to include lower bounds."});
    QVERIFY(p.Minimize && !p.Maximize);
    QCOMPARE(p.ObjectiveFunction, (TObjectiveFunction{10.0L, 15.0L}));
    QCOMPARE(p.Constraints[1], (TConstraint{1.0L, 3.0L, 3.0L, false, true}));
    QCOMPARE(p.Constraints[2], (TConstraint{2.0L, 1.0L, 5.0L, false, true}));
    QVERIFY(f.Form->PaintBox()->RenderCount() > renders);
  }

  void ComplementFlipsTheActiveLines() {
    TMainFormFixture f;
    f.Shown();
    f.Item("ActionComplementMenuItem")->trigger();
    for (int n = 1; n <= 3; ++n) QVERIFY(!f.State.Problem.Constraints[n].LessThan);
    QVERIFY(f.State.Problem.Constraints[4].LessThan);  // inactive lines stay
    QVERIFY(f.State.Problem.Maximize && f.State.Problem.Minimize);
  }

  // Two identical lines are reported once, by the recompute. A new grid redraws the same problem
  // without repeating the error, even though RenderGraphImage run on its own does report it.
  void RecomputeMessagesAreNotRepeatedByThePicture() {
    TMainFormFixture f;
    f.Shown();
    f.State.Problem.Constraints[2] = f.State.Problem.Constraints[1];
    f.Control<QPushButton>("RedrawBtn")->click();
    QCOMPARE(f.Messages.Errors(), std::vector<std::string>{"Line #2  and  Line #1  are the same line!"});
    f.Messages.Clear();
    f.Item("ChangeGridMenu")->trigger();  // a new picture of the same problem
    QVERIFY(f.Messages.Empty());
    TCapturedMessages picture;  // though the picture on its own reports the line
    RenderGraphImage(f.State, QSize(300, 200), 1.0, picture);
    QVERIFY(!picture.Empty());
  }

  // Repainting with nothing changed reuses the picture. A resize causes exactly one new render,
  // and the picture matches the box size in device-independent pixels.
  void ThePictureIsCachedUntilItChanges() {
    TMainFormFixture f;
    f.Shown();
    TPaintBox* box = f.Form->PaintBox();
    box->repaint();
    const int renders = box->RenderCount();
    box->repaint();
    QCOMPARE(box->RenderCount(), renders);
    QCOMPARE(box->Picture().deviceIndependentSize().toSize(), box->size());
    f.Form->resize(f.Form->width(), f.Form->height() - 40);
    box->repaint();
    QCOMPARE(box->RenderCount(), renders + 1);
    QCOMPARE(box->Picture().deviceIndependentSize().toSize(), box->size());
    QVERIFY(f.Messages.Empty());
  }

  // The clipboard holds the problem report with each CR LF turned into LF, starting with the
  // default objective 2*X + 3*Y.
  void CopyProblemPutsTheReportOnTheClipboard() {
    TMainFormFixture f;
    f.Shown();
    f.Item("EditCopyProblemMenuItem")->trigger();
    QString expected = QString::fromStdString(ProblemAndSolutionText(f.State.Problem));
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    QVERIFY(expected.startsWith(QStringLiteral("Objective Function = 2*X + 3*Y\n")));
  }

  // Copying as SVG first confirms the image size, then asks whether to save. With both
  // confirmations answered yes, the clipboard gets image/svg+xml data, and the answer "graph" is
  // saved as graph.svg with the same bytes.
  void SvgCopyAsksThenCopiesAndSaves() {
    TMainFormFixture f;
    f.Shown();
    QGuiApplication::clipboard()->clear();
    f.Dialogs.SaveAnswer = f.Folder.filePath(QStringLiteral("graph"));
    f.Item("CopyMetaFileToClipboardMenuItem")->trigger();
    const QSize size = f.Form->PaintBox()->size();
    QCOMPARE(f.Messages.entries.size(), std::size_t{2});
    QCOMPARE(f.Messages.entries[0].kind, Kind::Confirmation);
    QVERIFY(f.Messages.entries[0].text.starts_with("The MetaFile image is " + std::to_string(size.width()) + " by " +
                                                   std::to_string(size.height()) + " pixels\r\n= "));
    QCOMPARE(f.Messages.entries[1].text, std::string("Do you wish to save the Metafile in a real file ?"));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr && data->hasFormat(QStringLiteral("image/svg+xml")));
    QVERIFY(data->data(QStringLiteral("image/svg+xml")).contains("<svg"));
    QFile saved(f.Folder.filePath(QStringLiteral("graph.svg")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), data->data(QStringLiteral("image/svg+xml")));
    QCOMPARE(f.Dialogs.LastSave.defaultSuffix, QStringLiteral("svg"));
  }

  void SvgCopyAnsweredNoCopiesAndSavesNothing() {
    TMainFormFixture f;
    f.Shown();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // Answering no to the confirmation must leave the earlier clipboard text and write no file.
    f.Messages.confirmAnswer = false;
    f.Dialogs.SaveAnswer = f.Folder.filePath(QStringLiteral("graph.svg"));
    f.Item("CopyMetaFileToClipboardMenuItem")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QVERIFY(!QFile::exists(f.Dialogs.SaveAnswer));
  }

  // The font dialog opens on the default font and takes family, size and boldness from the answer,
  // while the color set beforehand is kept. The zoom button and menu item switch one shared mode,
  // showing "Out" or " In". The grid button changes the grid index, the toolbar item hides and
  // shows the speed bar, and the sounds item toggles the speaker.
  void FontZoomGridToolbarAndSoundsMenuItems() {
    TMainFormFixture f;
    f.Shown();
    TWorldGraph& graph = f.State.Problem.WorldGraph;
    graph.GraphFont.Color = 0x0000FF;
    QFont chosen(QStringLiteral("DejaVu Serif"));
    chosen.setPointSize(14);
    chosen.setBold(true);
    f.Dialogs.FontAnswer = chosen;
    f.Item("FontMenu")->trigger();
    QCOMPARE(f.Dialogs.FontShown.family(), QString::fromLatin1(DefaultFontName));
    QCOMPARE(graph.GraphFont.Name, std::string("DejaVu Serif"));
    QCOMPARE(graph.GraphFont.PointSize, 14);
    QVERIFY(graph.GraphFont.Bold);
    QCOMPARE(graph.GraphFont.Color, TColor{0x0000FF});

    auto* zoom = f.Control<QPushButton>("ZoomBtn");
    zoom->click();
    QCOMPARE(zoom->text(), QStringLiteral("Out"));
    QCOMPARE(f.Item("ZoomMenuItem")->text(), QStringLiteral("Zoom Mode = Out"));
    QVERIFY(!f.Form->ZoomIn());
    f.Item("ZoomMenuItem")->trigger();
    QCOMPARE(zoom->text(), QStringLiteral(" In"));
    QCOMPARE(f.Item("ZoomMenuItem")->text(), QStringLiteral("Zoom Mode = In"));
    QVERIFY(f.Form->ZoomIn() && f.Item("ZoomMenuItem")->isChecked());

    const int grid = graph.GetGridIndex();
    f.Control<QPushButton>("GridTypeBtn")->click();
    QVERIFY(graph.GetGridIndex() != grid);

    auto* speedBar = f.Form->findChild<QWidget*>(QStringLiteral("SpeedBar"));
    f.Item("ToolBar")->trigger();
    QVERIFY(speedBar->isHidden() && !f.Item("ToolBar")->isChecked());
    f.Item("ToolBar")->trigger();
    QVERIFY(!speedBar->isHidden() && f.Item("ToolBar")->isChecked());

    f.Item("BeepOnOffMenu")->trigger();
    QVERIFY(f.Form->SpeakerSounds() && f.Item("BeepOnOffMenu")->isChecked());
    f.Item("BeepOnOffMenu")->trigger();
    QVERIFY(!f.Form->SpeakerSounds() && !f.Item("BeepOnOffMenu")->isChecked());
  }
};

}  // namespace kvo

QTEST_MAIN(kvo::MainFormCommandsTest)
#include "MainFormCommandsTest.moc"
