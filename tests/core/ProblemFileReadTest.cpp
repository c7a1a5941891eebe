/*
 * Tests reading problem files, line by line through ReadProblemLines and whole files through
 * ReadProblemFile. Each ReadCase gives lines, a change to apply to a fresh state and the expected
 * errors. CheckReading reads the lines into one fresh state, applies the change to another and
 * requires FileStateDifferences between them to be empty, so a line may touch only the fields its
 * case names. Error texts echo the offending line upper-cased, except for drawing-extras lines,
 * whose messages keep the case.
 */
#include "core/ProblemFile.h"

#include "core/CapturedMessages.h"
#include "core/ProblemFileState.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kvo {
namespace {

using Lines = std::vector<std::string>;
using test::FileStateDifferences;
using test::Listed;

// One reading expectation, checked by CheckReading.
struct ReadCase {
  Lines lines;                                   // as a file holds them
  std::function<void(TProgramState&)> change;    // the expected effect on a fresh state
  Lines errors;                                  // the expected messages, in order
};

void CheckReading(const ReadCase& c) {
  // The first line labels a failure; an empty list is named as such.
  const std::string what = c.lines.empty() ? "(no lines)" : c.lines.front();
  TProgramState state;
  TCapturedMessages messages;
  ReadProblemLines(c.lines, state, messages);
  TProgramState expected;
  c.change(expected);
  EXPECT_EQ(Listed(FileStateDifferences(state, expected)), "") << what;
  EXPECT_EQ(messages.Errors(), c.errors) << what;
  // Every captured message must be an error, so any other kind of message also fails the case.
  EXPECT_EQ(messages.entries.size(), messages.Errors().size()) << what;
}

// The change for lines that must leave the state as it was, whether refused or skipped.
const auto noChange = [](TProgramState&) {};

TEST(ProblemFileRead, ConstraintLines) {
  // Keys and the LP prefix match case-insensitively. A value that is not a number, such as
  // "1,000.5" or a missing one, or that overflows like 1e5000, gives Improper Number; a bad field
  // or an index outside 1..14 gives Unreadable input line. Constraint errors carry no line number,
  // and an unrecognised boolean such as "maybe" leaves Active false.
  const ReadCase cases[] = {
      {{"LP.Constraint[2].C = 7"}, [](TProgramState& s) { s.Problem.Constraints[2].C = 7.0L; }, {}},
      {{"lp.constraint[4].active = true"}, [](TProgramState& s) { s.Problem.Constraints[4].Active = true; }, {}},
      {{"lp.constraint[1].a = 2"}, [](TProgramState& s) { s.Problem.Constraints[1].A = 2.0L; }, {}},
      // Sets Active although the line contains "].A".
      {{"LP.Constraint[3].Active = False"}, [](TProgramState& s) { s.Problem.Constraints[3].Active = false; }, {}},
      {{"LP.Constraint[3].A = -1.5E-2"}, [](TProgramState& s) { s.Problem.Constraints[3].A = -1.5E-2L; }, {}},
      {{"LP.Constraint[14].B =   .5   "}, [](TProgramState& s) { s.Problem.Constraints[14].B = 0.5L; }, {}},
      {{"LP.Constraint[5].Less Than = False"}, [](TProgramState& s) { s.Problem.Constraints[5].LessThan = false; }, {}},
      {{"LP.Constraint[1].Active = maybe"}, [](TProgramState& s) { s.Problem.Constraints[1].Active = false; }, {}},
      {{"LP.Constraint[1].A = 1,000.5"}, noChange, {"Improper Number!\r\nLP.CONSTRAINT[1].A = 1,000.5"}},
      {{"LP.Constraint[1].A = 1e5000"}, noChange, {"Improper Number!\r\nLP.CONSTRAINT[1].A = 1E5000"}},
      {{"LP.Constraint[1].C"}, noChange, {"Improper Number!\r\nLP.CONSTRAINT[1].C"}},
      {{"LP.Constraint[2].D = 1"}, noChange, {"Unreadable input line!\r\nLP.CONSTRAINT[2].D = 1"}},
      {{"LP.Constraint[0].A = 1"}, noChange, {"Unreadable input line!\r\nLP.CONSTRAINT[0].A = 1"}},
      {{"LP.Constraint[15].A = 1"}, noChange, {"Unreadable input line!\r\nLP.CONSTRAINT[15].A = 1"}},
      {{"LP.Constraint[-1].A = 1"}, noChange, {"Unreadable input line!\r\nLP.CONSTRAINT[-1].A = 1"}},
      {{"LP.Constraint[x].A = 1"}, noChange, {"Unreadable input line!\r\nLP.CONSTRAINT[X].A = 1"}},
      {{"LP.Constraint[99999999999999999999].C = 1"}, noChange,
       {"Unreadable input line!\r\nLP.CONSTRAINT[99999999999999999999].C = 1"}},
      {{"LP.Constraint[1.A = 1"}, noChange, {"Unreadable input line!\r\nLP.CONSTRAINT[1.A = 1"}},
      {{"LP.ObjectiveFunction.A = -4.5"}, [](TProgramState& s) { s.Problem.ObjectiveFunction.A = -4.5L; }, {}},
      {{"LP.ObjectiveFunction.B = 0"}, [](TProgramState& s) { s.Problem.ObjectiveFunction.B = 0.0L; }, {}},
      {{"LP.Maximize Objective Function = False"}, [](TProgramState& s) { s.Problem.Maximize = false; }, {}},
      {{"LP.Minimize Objective Function = False"}, [](TProgramState& s) { s.Problem.Minimize = false; }, {}},
  };
  for (const auto& c : cases) CheckReading(c);
}

TEST(ProblemFileRead, WorldGraphLines) {
  using G = TWorldGraph;
  // Wraps a change to the world graph as a change to the whole state.
  const auto graph = [](std::function<void(G&)> f) { return [f](TProgramState& s) { f(s.Problem.WorldGraph); }; };
  // Setting a world bound also sets its default bound, and GridIndex sets three grid flags at
  // once. Integer fields refuse fractions and values beyond int, while out-of-range format or
  // brush indices and unknown colour names are skipped without a message. A font name is
  // upper-cased and cut to 98 characters, and each font style line sets one flag, so a later FALSE
  // undoes an earlier TRUE.
  const ReadCase cases[] = {
      {{"WorldGraph.WorldXMinimum = -10"}, graph([](G& g) { g.WorldXMinimum = g.DefaultXMinimum = -10.0L; }), {}},
      {{"WorldGraph.WorldYMaximum = 40.25"}, graph([](G& g) { g.WorldYMaximum = g.DefaultYMaximum = 40.25L; }), {}},
      {{"WorldGraph.WorldOriginY = 3"}, graph([](G& g) { g.WorldOriginY = 3.0L; }), {}},
      {{"WorldGraph.WorldXScale = -1"}, graph([](G& g) { g.WorldXScale = -1.0L; }), {}},
      {{"WorldGraph.ZeroBasedGrid = FALSE"}, graph([](G& g) { g.ZeroBasedGrid = false; }), {}},
      {{"WorldGraph.PrintYScaleValues = false"}, graph([](G& g) { g.PrintYScaleValues = false; }), {}},
      {{"WorldGraph.VerticalGridSpacing = 2.5"}, graph([](G& g) { g.VerticalGridSpacing = 2.5L; }), {}},
      {{"WorldGraph.GridIndex = 2"},
       graph([](G& g) { g.RectangularAxes = false, g.AuxGridFlag = true, g.HorzVertGrid = false; }), {}},
      {{"WorldGraph.BorderThickness = 5"}, graph([](G& g) { g.BorderThickness = 5; }), {}},
      {{"WorldGraph.BorderThickness = 99999999999"}, noChange,
       {"Improper Number!\r\nWORLDGRAPH.BORDERTHICKNESS = 99999999999"}},
      {{"WorldGraph.CurvePen.PenWidth = 3"}, graph([](G& g) { g.CurvePen.Width = 3; }), {}},
      {{"WorldGraph.XYAxesPen.PenWidth = -2147483649"}, noChange,
       {"Improper Number!\r\nWORLDGRAPH.XYAXESPEN.PENWIDTH = -2147483649"}},
      {{"WorldGraph.HorzVertGridPen.PenWidth = 1.5"}, noChange,
       {"Improper Number!\r\nWORLDGRAPH.HORZVERTGRIDPEN.PENWIDTH = 1.5"}},
      {{"WorldGraph.Numeric Format = 2"}, graph([](G& g) { g.NumericFormat = FormatFixed; }), {}},
      {{"WorldGraph.Numeric Format = 7"}, noChange, {}},
      {{"WorldGraph.Scale Numeric Format = -1"}, noChange, {}},
      {{"WorldGraph.Scale Numeric Format = 4"}, graph([](G& g) { g.ScaleNumericFormat = FormatCurrency; }), {}},
      {{"WorldGraph.Numeric Format = two"}, noChange, {"Improper Number!\r\nWORLDGRAPH.NUMERIC FORMAT = TWO"}},
      {{"WorldGraph.SignificantDigits = 12"}, graph([](G& g) { g.SignificantDigits = 12; }), {}},
      {{"WorldGraph.Scale SignificantDigits = 4"}, graph([](G& g) { g.ScaleSignificantDigits = 4; }), {}},
      {{"WorldGraph.Scale DecimalPlaces = 0"}, graph([](G& g) { g.ScaleDecimalPlaces = 0; }), {}},
      {{"WorldGraph.Feasible Brush Style = 7"}, graph([](G& g) { g.FeasibleBrushStyle = TBrushStyle::DiagonalCross; }),
       {}},
      {{"WorldGraph.Feasible Brush Style = 8"}, noChange, {}},
      {{"WorldGraph.BackgroundColor = navy"}, graph([](G& g) { g.BackgroundColor = 0x800000; }), {}},
      {{"WorldGraph.LineLabelColor = Fuchsia  "}, graph([](G& g) { g.LineLabelColor = 0xFF00FF; }), {}},
      {{"WorldGraph.FeasibleInteriorColor = Chartreuse"}, noChange, {}},
      {{"WorldGraph.CurvePen.PenColor = Teal"}, graph([](G& g) { g.CurvePen.Color = 0x808000; }), {}},
      {{"WorldGraph.Font Color = Olive"}, graph([](G& g) { g.GraphFont.Color = 0x008080; }), {}},
      {{"WorldGraph.Font Name = Courier New"}, graph([](G& g) { g.GraphFont.Name = "COURIER NEW"; }), {}},
      {{"WorldGraph.Font Name = " + std::string(120, 'x')}, graph([](G& g) { g.GraphFont.Name = std::string(98, 'X'); }),
       {}},
      {{"WorldGraph.Font Point Size = 14"}, graph([](G& g) { g.GraphFont.PointSize = 14; }), {}},
      {{"WorldGraph.Font Italic Style = TRUE", "WorldGraph.Font Bold Style = TRUE",
        "WorldGraph.Font Italic Style = FALSE", "WorldGraph.Font Underline Style = TRUE"},
       graph([](G& g) { g.GraphFont.Bold = g.GraphFont.Underline = true; }), {}},
  };
  for (const auto& c : cases) CheckReading(c);
}

TEST(ProblemFileRead, AlignmentLines) {
  // Builds the expected SetCode call; since either order addresses one code, [1,2] and [2,1]
  // agree.
  const auto code = [](int i, int j, int c) {
    return [=](TProgramState& s) { s.PlacementCodes.SetCode(i, j, c); };
  };
  // Index errors have their own wording and carry no line number.
  const auto badIndices = [](const std::string& line) {
    return Lines{"Improper input line!\r\nBad indices in ALIGN!\r\n" + line};
  };
  // The code is direction times ten plus stretch: South-West is direction 6, so stretch 3 gives
  // 63, and South-East with stretch 0 gives 80.
  const ReadCase cases[] = {
      {{"ALIGN.[1,2] @ South-West; Stretch = 3"}, code(2, 1, 63), {}},
      {{"ALIGN.[2,1] @ North-East; Stretch = 1"}, code(2, 1, 21), {}},
      {{"ALIGN.[3,1] @ East; Stretch = 5"}, code(3, 1, 15), {}},
      {{"ALIGN.[3,1] @ North; Stretch = 5"}, code(3, 1, 35), {}},
      {{"ALIGN.[3,1] @ North-West; Stretch = 2"}, code(3, 1, 42), {}},
      {{"ALIGN.[3,1] @ West; Stretch = 2"}, code(3, 1, 52), {}},
      {{"ALIGN.[3,1] @ South; Stretch = 9"}, code(3, 1, 79), {}},
      {{"ALIGN.[14,13] @ South-East; Stretch = 0"}, code(14, 13, 80), {}},
      // No compass word: the direction every label starts with.
      {{"ALIGN.[3,1] @ ; Stretch = 4"}, code(3, 1, 24), {}},
      // A stretch that is not a single digit: 1.
      {{"ALIGN.[3,1] @ North; Stretch = x"}, code(3, 1, 31), {}},
      {{"ALIGN.[3,1] @ North; Stretch = 12"}, code(3, 1, 31), {}},
      {{"ALIGN.[3,1] @ North; Stretch = -1"}, code(3, 1, 31), {}},
      {{"ALIGN.[3,1] @ North; Stretch = 99999999999999999999"}, code(3, 1, 31), {}},
      {{"ALIGN.[3,1] @ North"}, code(3, 1, 31), {}},
      {{"ALIGN.[2,2] @ East; Stretch = 0"}, noChange, badIndices("ALIGN.[2,2] @ EAST; STRETCH = 0")},
      {{"ALIGN.[15,2] @ East; Stretch = 0"}, noChange, badIndices("ALIGN.[15,2] @ EAST; STRETCH = 0")},
      {{"ALIGN.[0,2] @ East; Stretch = 0"}, noChange, badIndices("ALIGN.[0,2] @ EAST; STRETCH = 0")},
      {{"ALIGN.[a,2] @ East; Stretch = 0"}, noChange, badIndices("ALIGN.[A,2] @ EAST; STRETCH = 0")},
      {{"ALIGN.[2 1] @ East; Stretch = 0"}, noChange, badIndices("ALIGN.[2 1] @ EAST; STRETCH = 0")},
      {{"ALIGN.[4294967298,1] @ East; Stretch = 0"}, noChange,
       badIndices("ALIGN.[4294967298,1] @ EAST; STRETCH = 0")},
  };
  for (const auto& c : cases) CheckReading(c);
}

TEST(ProblemFileRead, IgnoredAndUnreadableLines) {
  // Blank lines and lines starting with Comment followed by more text are skipped without a
  // message; a bare COMMENT, an unknown key or an unknown WorldGraph key is unreadable and reports
  // its line number.
  const ReadCase cases[] = {
      {{""}, noChange, {}},
      {{"   "}, noChange, {}},
      {{"Comment : File = C:\\WORK\\A.TXT"}, noChange, {}},
      {{"comment anything at all"}, noChange, {}},
      {{"COMMENT"}, noChange, {"Unreadable input line!\r\nLine # = 1\r\nCOMMENT"}},
      {{"Hello = 3"}, noChange, {"Unreadable input line!\r\nLine # = 1\r\nHELLO = 3"}},
      {{"WorldGraph.NoSuchKey = 3"}, noChange, {"Unreadable input line!\r\nLine # = 1\r\nWORLDGRAPH.NOSUCHKEY = 3"}},
  };
  for (const auto& c : cases) CheckReading(c);
}

TEST(ProblemFileRead, LineNumbersSkipDrawingExtrasLines) {
  const ReadCase c{
      {"Points[1].X = 2", "first bad", "Lines[0].X1 = 1", "Labels[2].TextMessage = Mixed Case = kept",
       "LP.Constraint[2].C = 7", "second bad"},
      [](TProgramState& s) {
        s.Extras.ExtraPoints[1].X = 2.0L;
        s.Extras.ExtraLabels[2].TextMessage = "Mixed Case = kept";
        s.Problem.Constraints[2].C = 7.0L;
      },
      {"Unreadable input line!\r\nLine # = 1\r\nFIRST BAD", "Improper Index Number\r\nLine #2\r\nLines[0].X1 = 1",
       "Unreadable input line!\r\nLine # = 3\r\nSECOND BAD"}};
  CheckReading(c);
}

TEST(ProblemFileRead, ExtrasLinesInAProblemFileSwitchTheExtrasOn) {
  TProgramState state;
  // Extras start switched off to show that reading an extras line turns them on.
  state.Extras.ExtrasEnabled = false;
  TCapturedMessages messages;
  ReadProblemLines({"Lines[3].Active = TRUE"}, state, messages);
  EXPECT_TRUE(state.Extras.ExtrasEnabled);
  EXPECT_TRUE(state.Extras.ExtraLines[3].Active);
}

TEST(ProblemFileRead, FilesReadWhateverTheirLineEndsAndCodePage) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The same three lines with CR LF, bare LF, a UTF-8 byte-order mark, or in Windows-1252 must all
  // give one result: the mark is dropped and the Windows-1252 bytes come out as the same UTF-8
  // bytes the other cases hold.
  const Case cases[] = {
      {"CR LF", "LP.Constraint[2].C = 7\r\nWorldGraph.Font Name = Caf\xC3\xA9\r\nLabels[1].TextMessage = \xC3\xA0 la carte\r\n"},
      {"LF", "LP.Constraint[2].C = 7\nWorldGraph.Font Name = Caf\xC3\xA9\nLabels[1].TextMessage = \xC3\xA0 la carte"},
      {"byte-order mark", "\xEF\xBB\xBFLP.Constraint[2].C = 7\r\nWorldGraph.Font Name = Caf\xC3\xA9\r\n"
                          "Labels[1].TextMessage = \xC3\xA0 la carte\r\n"},
      {"Windows-1252", "LP.Constraint[2].C = 7\r\nWorldGraph.Font Name = Caf\xE9\r\nLabels[1].TextMessage = \xE0 la carte\r\n"},
  };
  for (const auto& c : cases) {
    test::TTempDirectory dir;
    TProgramState state;
    TCapturedMessages messages;
    // ReadProblemFile takes the path at which the temporary directory wrote the bytes.
    EXPECT_TRUE(ReadProblemFile(dir.Write("p.txt", c.bytes), state, messages)) << c.what;
    EXPECT_TRUE(messages.Empty()) << c.what << ": " << Listed(messages.Texts());
    EXPECT_EQ(state.Problem.Constraints[2].C, 7.0L) << c.what;
    // Upper-casing leaves the non-ASCII letter as it is.
    EXPECT_EQ(state.Problem.WorldGraph.GraphFont.Name, "CAF\xC3\xA9") << c.what;
    // Label text keeps its case as well as its bytes.
    EXPECT_EQ(state.Extras.ExtraLabels[1].TextMessage, "\xC3\xA0 la carte") << c.what;
  }
}

TEST(ProblemFileRead, ReadingDoesNotRecompute) {
  test::TTempDirectory dir;
  TProgramState state;
  TCapturedMessages messages;
  ASSERT_TRUE(ReadProblemFile(dir.Write("p.txt", "LP.Constraint[4].Active = True\r\n"), state, messages));
  // Reading sets the constraint but leaves the intersections and feasible vertices for a later
  // recompute.
  EXPECT_TRUE(state.Problem.Intersections.empty());
  EXPECT_TRUE(state.Problem.FeasibleVertices.empty());
}

TEST(ProblemFileRead, AFileThatCannotBeReadChangesNothing) {
  test::TTempDirectory dir;
  TProgramState state;
  TCapturedMessages messages;
  // A missing file makes ReadProblemFile return false with one error naming the path, and the
  // state stays equal to a fresh one.
  EXPECT_FALSE(ReadProblemFile(dir.File("gone.txt"), state, messages));
  EXPECT_EQ(messages.Errors(), Lines{"Cannot read the file\r\n" + dir.File("gone.txt")});
  EXPECT_EQ(Listed(FileStateDifferences(state, TProgramState{})), "");
}

}  // namespace
}  // namespace kvo
