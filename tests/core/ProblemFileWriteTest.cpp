/*
 * Checks what problem-file writing produces: the exact line layout of a default state, UTF-8 with
 * CRLF line ends, alignment lines, colour names, numbers written in the result format and read
 * back, and that a failed save leaves the old file in place. SaveProblemFile writes whole files
 * into a temporary directory, and SavedLines reads them back as lines. WriteAlignments and
 * WriteProblem are called directly into a line vector. TFileSizeLimit makes a save fail by capping
 * how large a file the process may write while it is in scope.
 */
#include "core/ProblemFile.h"

#include "core/CapturedMessages.h"
#include "extras/TextFile.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace kvo {
namespace {

using Lines = std::vector<std::string>;

Lines SavedLines(const std::string& path) { return SplitTextLines(test::TTempDirectory::Read(path)); }

bool Has(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(ProblemFileWrite, DefaultStateLayout) {
  test::TTempDirectory dir;
  const std::string path = dir.File("default.txt");
  TCapturedMessages messages;
  ASSERT_TRUE(SaveProblemFile(path, TProgramState{}, messages));
  EXPECT_TRUE(messages.Empty());
  const Lines lines = SavedLines(path);
  // Comment, 14 × 5 constraint lines, 4 objective lines, 42 settings, no alignments
  // before a recompute, 600 extras lines.
  ASSERT_EQ(lines.size(), 1u + 70u + 4u + 42u + 600u);
  // The first line names the file by its absolute path.
  EXPECT_EQ(lines[0], "Comment : File = " + std::filesystem::absolute(path).string());
  EXPECT_EQ(Lines(lines.begin() + 1, lines.begin() + 11),
            (Lines{"LP.Constraint[1].A = 1", "LP.Constraint[1].B = 1", "LP.Constraint[1].C = 12",
                   "LP.Constraint[1].Less Than = True", "LP.Constraint[1].Active = True", "LP.Constraint[2].A = 2",
                   "LP.Constraint[2].B = 1", "LP.Constraint[2].C = 20", "LP.Constraint[2].Less Than = True",
                   "LP.Constraint[2].Active = True"}));
  // Index 70 is the last constraint line (1 + 14 × 5 − 1), and constraint 14 is written as
  // inactive in the default state.
  EXPECT_EQ(lines[70], "LP.Constraint[14].Active = False");
  EXPECT_EQ(Lines(lines.begin() + 71, lines.begin() + 75),
            (Lines{"LP.ObjectiveFunction.A = 2", "LP.ObjectiveFunction.B = 3", "LP.Maximize Objective Function = True",
                   "LP.Minimize Objective Function = True"}));
  const Lines worldGraph{
      "WorldGraph.WorldXMinimum = -2",
      "WorldGraph.WorldXMaximum = 21.1",
      "WorldGraph.WorldYMinimum = -1.5",
      "WorldGraph.WorldYMaximum = 15",
      "WorldGraph.WorldOriginX = 0",
      "WorldGraph.WorldOriginY = 0",
      "WorldGraph.WorldXScale = 1",
      "WorldGraph.WorldYScale = 1",
      "WorldGraph.PrintXScaleValues = TRUE",
      "WorldGraph.PrintYScaleValues = TRUE",
      "WorldGraph.ZeroBasedScales = TRUE",
      "WorldGraph.ZeroBasedGrid = TRUE",
      "WorldGraph.HorizontalGridSpacing = 1",
      "WorldGraph.VerticalGridSpacing = 1",
      "WorldGraph.GridIndex = 5",
      "WorldGraph.TrueAspect = TRUE",
      "WorldGraph.BorderThickness = 2",
      "WorldGraph.BackgroundColor = White",
      "WorldGraph.FeasibleInteriorColor = Lime",
      "WorldGraph.LineBorderColor = Red",
      "WorldGraph.LineLabelColor = Yellow",
      "WorldGraph.ConnectedCurve = TRUE",
      "WorldGraph.SignificantDigits = 5",
      "WorldGraph.DecimalPlaces = 5",
      "WorldGraph.Numeric Format = 0",
      "WorldGraph.Scale SignificantDigits = 3",
      "WorldGraph.Scale DecimalPlaces = 1",
      "WorldGraph.Scale Numeric Format = 0",
      "WorldGraph.PrintXYExtentValues = FALSE",
      "WorldGraph.CurvePen.PenColor = Black",
      "WorldGraph.CurvePen.PenWidth = 1",
      "WorldGraph.XYAxesPen.PenColor = Blue",
      "WorldGraph.XYAxesPen.PenWidth = 2",
      "WorldGraph.HorzVertGridPen.PenColor = Aqua",
      "WorldGraph.HorzVertGridPen.PenWidth = 1",
      "WorldGraph.Feasible Brush Style = 0",
      std::string("WorldGraph.Font Name = ") + DefaultFontName,
      "WorldGraph.Font Point Size = " + std::to_string(DefaultFontPointSize),
      "WorldGraph.Font Color = Black",
      "WorldGraph.Font Bold Style = FALSE",
      "WorldGraph.Font Italic Style = FALSE",
      "WorldGraph.Font Underline Style = FALSE",
  };
  // The 42 settings take indexes 75 to 116, directly after the objective, because no alignment
  // lines are written for a state that was never recomputed.
  EXPECT_EQ(Lines(lines.begin() + 75, lines.begin() + 117), worldGraph);
  // The 600 extras lines start at index 117 with the points and end with label 20's text.
  EXPECT_EQ(lines[117], "Points[1].Active = FALSE");
  EXPECT_EQ(lines.back(), "Labels[20].TextMessage = Label Text");
}

TEST(ProblemFileWrite, FilesAreUtf8WithCrLf) {
  test::TTempDirectory dir;
  TProgramState state;
  // The font name holds the UTF-8 bytes of ü and a line feed; the written line keeps those bytes
  // and turns the feed into a blank, so it does not add a line.
  state.Problem.WorldGraph.GraphFont.Name = "Z\xC3\xBCrich\nSans";
  const std::string path = dir.File("p.txt");
  TCapturedMessages messages;
  ASSERT_TRUE(SaveProblemFile(path, state, messages));
  const std::string bytes = test::TTempDirectory::Read(path);
  EXPECT_NE(bytes.find("WorldGraph.Font Name = Z\xC3\xBCrich Sans\r\n"), std::string::npos);
  std::size_t lineFeeds = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\n') {
      ++lineFeeds;
      EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "line feed without carriage return at " << i;
    }
  // 717 is 1 + 70 + 4 + 42 + 600, the same as the default layout, and each of those lines ends in
  // CRLF.
  EXPECT_EQ(lineFeeds, 717u);
}

TEST(ProblemFileWrite, AlignmentLinesFollowTheIntersectionList) {
  TCons problem;
  // The intersection list alone decides which pairs get a line and in what order. A code set with
  // either argument order reaches its pair, as SetCode(1, 2, …) shows for [2,1]. Pair (3,1) has no
  // code set and is written with the value TPlacementCodes starts with.
  problem.Intersections = {{1.0L, 2.0L, 2, 1}, {0.0L, 0.0L, 3, 1}, {0.0L, 0.0L, 3, 2}, {0.0L, 0.0L, 14, 13}};
  TPlacementCodes codes;
  codes.SetCode(1, 2, 63);
  codes.SetCode(3, 2, 5);  // a direction with no name
  codes.SetCode(13, 14, 80);
  Lines lines;
  WriteAlignments(problem, codes, lines);
  // A direction without a name leaves the text between "@ " and ";" empty, but its stretch is
  // still written.
  EXPECT_EQ(lines, (Lines{"ALIGN.[2,1] @ South-West; Stretch = 3", "ALIGN.[3,1] @ North-East; Stretch = 1",
                          "ALIGN.[3,2] @ ; Stretch = 5", "ALIGN.[14,13] @ South-East; Stretch = 0"}));
}

TEST(ProblemFileWrite, ColoursOutsideTheSixteenTakeTheNearestName) {
  struct Case {
    TColor color;
    const char* name;
  };
  // The low byte is the red part, as 0x0000F0 becoming Red shows. Each colour is written as the
  // name of the nearest of the sixteen named colours.
  const Case cases[] = {{0x0000F0, "Red"}, {0x7F7F7F, "Gray"}, {0xC8C8C8, "Silver"}, {0xFEFFFF, "White"},
                        {0x101010, "Black"}, {0x00FF00, "Lime"}};
  for (const auto& c : cases) {
    TCons problem;
    problem.WorldGraph.BackgroundColor = c.color;
    Lines lines;
    WriteProblem(problem, lines);
    EXPECT_TRUE(Has(lines, std::string("WorldGraph.BackgroundColor = ") + c.name)) << std::hex << c.color;
  }
}

TEST(ProblemFileWrite, ProblemNumbersCarryTheResultFormat) {
  struct Case {
    const char* what;
    int kind, digits, places;
    long double value;
    std::string written;
    long double reopened;
    std::string error;  // on reading the value back
  };
  // Fixed with 2 places writes 1/3 as 0.33 and reads back exactly 0.33. Scientific with 4 digits
  // rounds 1234.5 to 1.235E+03, so the reopened value is 1235. The number format writes thousands
  // separators that the reader rejects, so constraint 1 keeps its default C of 12.
  const Case cases[] = {
      {"fixed, 2 places", FormatFixed, 5, 2, 1.0L / 3.0L, "0.33", 0.33L, ""},
      {"general, 18 digits", FormatGeneral, 18, 0, 0.1L, "0.1", 0.1L, ""},
      {"scientific", FormatScientific, 4, 2, 1234.5L, "1.235E+03", 1235.0L, ""},
      {"number: thousands separators", FormatNumber, 10, 2, 1234.5L, "1,234.50", 12.0L,
       "Improper Number!\r\nLP.CONSTRAINT[1].C = 1,234.50"},
  };
  for (const auto& c : cases) {
    test::TTempDirectory dir;
    TProgramState state;
    state.Problem.WorldGraph.NumericFormat = c.kind;
    state.Problem.WorldGraph.SignificantDigits = c.digits;
    state.Problem.WorldGraph.DecimalPlaces = c.places;
    state.Problem.Constraints[1].C = c.value;
    const std::string path = dir.File("p.txt");
    TCapturedMessages messages;
    ASSERT_TRUE(SaveProblemFile(path, state, messages)) << c.what;
    EXPECT_TRUE(Has(SavedLines(path), "LP.Constraint[1].C = " + c.written)) << c.what;

    TProgramState reopened;
    ASSERT_TRUE(ReadProblemFile(path, reopened, messages)) << c.what;
    EXPECT_EQ(reopened.Problem.Constraints[1].C, c.reopened) << c.what;
    // On a rejected value the reader reports the offending line with its key upper-cased, after
    // "Improper Number!".
    EXPECT_EQ(messages.Errors(), c.error.empty() ? Lines{} : Lines{c.error}) << c.what;
  }
}

// Limits the size of files this process may write while it lives.
class TFileSizeLimit {
 public:
  // Saves the current limits, then ignores SIGXFSZ so that writing past the limit fails the write
  // instead of ending the test process. Only the soft limit is lowered; the hard limit stays as
  // saved.
  explicit TFileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit is restored before the old handler, so the signal stays ignored until no write can
  // exceed the cap.
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  // Copying is deleted so that only one object restores the saved limit and handler.
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = SIG_DFL;
};

TEST(ProblemFileWrite, AFailedSaveKeepsTheFileThatWasThere) {
  test::TTempDirectory dir;
  const std::string path = dir.Write("p.txt", "LP.Constraint[2].C = 7\r\n");
  TCapturedMessages messages;
  {
    const TFileSizeLimit limit(1000);  // far less than a problem file needs
    EXPECT_FALSE(SaveProblemFile(path, TProgramState{}, messages));
  }
  // The error message names the target path given to the save.
  EXPECT_EQ(messages.Errors(), Lines{"Cannot save the file\r\n" + path});
  // The earlier contents are unchanged byte for byte, and the loop below counts the directory
  // entries to check that no second file is left behind.
  EXPECT_EQ(test::TTempDirectory::Read(path), "LP.Constraint[2].C = 7\r\n");
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) ++files;
  EXPECT_EQ(files, 1) << "the temporary file is removed";

  messages.Clear();
  // A target inside a folder that does not exist also fails, with exactly one error message.
  EXPECT_FALSE(SaveProblemFile(dir.File("missing folder/p.txt"), TProgramState{}, messages));
  EXPECT_EQ(messages.Errors().size(), 1u);
}

}  // namespace
}  // namespace kvo
