// The main window's rules that do not need a user: the true-aspect width, hint texts,
// the vector copy's question, which picture messages are shown, and the picture itself.

#include "MainFormFixture.h"

#include "app/GraphPicture.h"
#include "app/HintText.h"
#include "app/PaintBox.h"
#include "app/ShownMessages.h"
#include "app/SvgCopyText.h"
#include "app/EqualUnits.h"
#include "core/Recompute.h"

#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QSvgRenderer>

#include <cmath>
#include <limits>

namespace kvo {

namespace {

// How many rows, from the first to the last, hold a pixel of magenta text.
int MagentaTextHeight(const QImage& image) {
  // Rows are scanned top to bottom, and the first matching pixel in a row counts the row and moves
  // on. The colour bounds accept anti-aliased magenta but reject white, grey and black. No match
  // gives 0; for example, rows 10 through 35 give 26.
  int first = -1, last = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 80 && c.blue() > 200) {
        if (first < 0) first = y;
        last = y;
        break;
      }
    }
  return first < 0 ? 0 : last - first + 1;
}

}  // namespace

class MainFormRulesTest : public QObject {
  Q_OBJECT

 private slots:
  // Subtracting both bars from 500 leaves 436 graph rows; each case's text gives the arithmetic
  // behind its width. A graph height of zero or less gives no width, as does a width too large for
  // an int.
  void TrueAspectWidthIsOnePointFourTimesTheGraphHeight() {
    const struct {
      int clientHeight, speedBar, statusBar, frame;
      std::optional<int> width;
      const char* what;
    } cases[] = {
        {500, 45, 19, 8, 619, "436 * 7 / 5 + 8.2 = 618.6"},
        {500, 45, 19, 0, 611, "no frame: the client width"},
        {65, 45, 19, 8, 10, "one pixel of graph: 1.4 + 8.2 = 9.6"},
        {64, 45, 19, 8, std::nullopt, "no graph area"},
        {10, 45, 19, 8, std::nullopt, "bars higher than the window"},
        {std::numeric_limits<int>::max(), 0, 0, 0, std::nullopt, "wider than any surface"},
    };
    for (const auto& c : cases)
      QVERIFY2(TrueAspectWindowWidth(c.clientHeight, c.speedBar, c.statusBar, c.frame) == c.width, c.what);
  }

  // XMax becomes (YMax - YMin) * 1.4 + XMin, here 16.5 * 1.4 - 2 = 21.1. When YMax - YMin
  // overflows, the extents are left alone.
  void TrueAspectExtentsFollowTheYRange() {
    TWorldGraph graph;
    graph.WorldXMinimum = -2.0L;
    graph.WorldYMinimum = -1.5L;
    graph.WorldYMaximum = 15.0L;
    ApplyTrueAspectExtents(graph);
    QCOMPARE(graph.WorldXMaximum, 16.5L * 1.4L - 2.0L);
    graph.WorldYMaximum = std::numeric_limits<long double>::max();
    graph.WorldYMinimum = -std::numeric_limits<long double>::max();
    const long double before = graph.WorldXMaximum;
    ApplyTrueAspectExtents(graph);  // the range overflows: nothing changes
    QCOMPARE(graph.WorldXMaximum, before);
  }

  // QWidget::width excludes the window frame, so the rule is applied with a frame of 0, and the
  // client height is the form height minus the menu bar. For each height, the world X range must
  // also follow the true aspect.
  void WindowKeepsTheTrueAspectAsItsHeightChanges() {
    TMainFormFixture f;
    f.Shown();
    auto* statusBar = f.Control<QStatusBar>("StatusBar");
    for (const int height : {600, 480, 700}) {
      f.Form->resize(300, height);
      QCoreApplication::processEvents();
      const int clientHeight = f.Form->height() - f.Form->menuBar()->height();
      const auto expected = TrueAspectWindowWidth(clientHeight, TMainForm::SpeedBarHeight, statusBar->height(), 0);
      QVERIFY(expected);
      QCOMPARE(f.Form->width(), *expected);
      QCOMPARE(f.Form->PaintBox()->height(), clientHeight - TMainForm::SpeedBarHeight - statusBar->height());
      const TWorldGraph& g = f.State.Problem.WorldGraph;
      QCOMPARE(g.WorldXMaximum, (g.WorldYMaximum - g.WorldYMinimum) * TrueAspectRatio + g.WorldXMinimum);
    }
    // Hiding the toolbar leaves the rule as it was.
    const int width = f.Form->width();
    // ToolBar starts checked, so triggering it hides the toolbar before the wider resize is tried
    // and undone.
    f.Item("ToolBar")->trigger();
    f.Form->resize(width + 50, f.Form->height());
    QCoreApplication::processEvents();
    QCOMPARE(f.Form->width(), width);
  }

  // A maximized window cannot hold the true-aspect width. Instead, the X range is scaled to the
  // graph area's width-to-height ratio, checked within 1e-9.
  void MaximizedTheXRangeFollowsTheGraphAreasShape() {
    TMainFormFixture f;
    f.Shown();
    f.Form->showMaximized();
    QCoreApplication::processEvents();
    QVERIFY(f.Form->isMaximized());
    const int graphHeight = f.Form->height() - f.Form->menuBar()->height() - TMainForm::SpeedBarHeight -
                            f.Control<QStatusBar>("StatusBar")->height();
    const TWorldGraph& g = f.State.Problem.WorldGraph;
    const long double ratio = static_cast<long double>(f.Form->width()) / graphHeight;
    QVERIFY(std::fabs((g.WorldXMaximum - g.WorldXMinimum) - (g.WorldYMaximum - g.WorldYMinimum) * ratio) < 1e-9L);
  }

  // TrueAspect is turned off before the first show, so the resize holds and the X maximum stays
  // where it was.
  void WithoutTrueAspectTheWindowKeepsItsWidth() {
    TMainFormFixture f;
    f.State.Problem.WorldGraph.TrueAspect = false;
    f.Shown();
    const long double xMaximum = f.State.Problem.WorldGraph.WorldXMaximum;
    f.Form->resize(640, 500);
    QCoreApplication::processEvents();
    QCOMPARE(f.Form->width(), 640);
    QCOMPARE(f.State.Problem.WorldGraph.WorldXMaximum, xMaximum);
  }

  // ShortHint keeps the text before the first bar and LongHint the text after it; without a bar,
  // both give the whole hint, and "a|b|c" splits only once.
  void HintsSplitAtTheFirstBar() {
    const struct {
      const char* hint;
      const char* shortPart;
      const char* longPart;
    } cases[] = {
        {"Redraw | Clears window", "Redraw ", " Clears window"},
        {"Turns line On/Off", "Turns line On/Off", "Turns line On/Off"},
        {"a|b|c", "a", "b|c"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
      QCOMPARE(std::string(ShortHint(c.hint)), std::string(c.shortPart));
      QCOMPARE(std::string(LongHint(c.hint)), std::string(c.longPart));
    }
  }

  // Inches are pixels divided by density, with no trailing zeros: 640 / 96 shows as 6.67 and 480 /
  // 96 as 5. A density of zero or NaN shows 0 inches.
  void PictureSizeQuestionGivesPixelsAndInches() {
    QCOMPARE(PictureSizeQuestion(640, 480, 96.0, 96.0),
             std::string("The MetaFile image is 640 by 480 pixels\r\n= 6.67 by 5 inches.\r\n\r\n"
                         "Copy it to the Windows clipboard ?"));
    QCOMPARE(PictureSizeQuestion(100, 50, 0.0, std::nan("")),
             std::string("The MetaFile image is 100 by 50 pixels\r\n= 0 by 0 inches.\r\n\r\n"
                         "Copy it to the Windows clipboard ?"));
  }

  // A repeated entry is shown once, an entry in the ignore list ("undefined") is not shown, and
  // the Confirm entry is not passed on. What remains keeps its first-seen order.
  void PictureMessagesAreShownOnceAndNotAgain() {
    TCapturedMessages picture;
    picture.Error("same line");
    picture.Error("undefined");
    picture.Error("same line");
    picture.Information("note");
    picture.Confirm("question");
    TCapturedMessages shown;
    ShowNewMessages(picture, {"undefined"}, shown);
    QCOMPARE(shown.entries, (std::vector<TCapturedMessages::Entry>{{TCapturedMessages::Kind::Error, "same line"},
                                                                  {TCapturedMessages::Kind::Information, "note"}}));
  }

  // A pixel ratio of 2 doubles the pixel size while the device-independent size stays as
  // requested. A zero width gives a null image, and a zero height gives an empty SVG. Title and
  // description appear as their own SVG elements.
  void PictureIsDrawnAtTheScreensDensity() {
    TProgramState state;
    TCapturedMessages messages;
    const QImage image = RenderGraphImage(state, QSize(200, 150), 2.0, messages);
    QCOMPARE(image.size(), QSize(400, 300));
    QCOMPARE(image.deviceIndependentSize().toSize(), QSize(200, 150));
    QVERIFY(RenderGraphImage(state, QSize(0, 150), 1.0, messages).isNull());
    QVERIFY(RenderGraphSvg(state, QSize(200, 0), {}, {}, messages).isEmpty());
    const QByteArray svg = RenderGraphSvg(state, QSize(200, 150), QStringLiteral("T"), QStringLiteral("D"), messages);
    QVERIFY(svg.contains("<svg") && svg.contains("<title>T</title>") && svg.contains("<desc>D</desc>"));
  }

  // The vector copy sizes its fonts as the screen does, so a label stands as tall
  // against the graph in both.
  void SvgTextHasTheScreensSizeAgainstThePicture() {
    // Label 1 is set up and the problem recomputed before rendering. The SVG is then rendered into
    // a white image of the same size, so both label heights are measured the same way. onScreen
    // above 20 shows the label was drawn; 2 rows of slack absorb anti-aliasing differences.
    TProgramState state;
    TExtraLabel& label = state.Extras.ExtraLabels[1];
    label.Active = true;
    label.X = 12.0L;
    label.Y = 13.0L;
    label.FontPointSize = 40;
    label.FontColor = 0xFF00FF;  // magenta: nothing else in the picture is
    label.TextMessage = "HH";
    TCapturedMessages messages;
    RecomputeProblem(state, messages);
    const QSize size(600, 450);
    const QImage screen = RenderGraphImage(state, size, 1.0, messages);
    QSvgRenderer renderer(RenderGraphSvg(state, size, {}, {}, messages));
    QVERIFY(renderer.isValid());
    QImage vector(size, QImage::Format_RGB32);
    vector.fill(Qt::white);
    QPainter painter(&vector);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    painter.end();
    const int onScreen = MagentaTextHeight(screen);
    const int inSvg = MagentaTextHeight(vector);
    QVERIFY2(onScreen > 20, qPrintable(QString::number(onScreen)));
    QVERIFY2(std::abs(inSvg - onScreen) <= 2, qPrintable(QStringLiteral("screen %1, SVG %2").arg(onScreen).arg(inSvg)));
  }
};

}  // namespace kvo

// QTEST_MAIN runs every private slot; the .moc include supplies the meta-object code for this
// Q_OBJECT class.
QTEST_MAIN(kvo::MainFormRulesTest)
#include "MainFormRulesTest.moc"
