/*
 * Checks that SaveProblemFile and ReadProblemFile restore a whole state. ChangedState fills every
 * field a problem file keeps with a value unlike the fresh default; the test saves it, reopens it
 * into a fresh state and requires no differences, then saves the reopened state and compares the
 * two files. Intersections must be built before each save, since the alignment lines are written
 * from the intersection list.
 */
#include "core/ProblemFile.h"

#include "core/CapturedMessages.h"
#include "core/LineGeometry.h"
#include "core/ProblemFileState.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <string>

namespace kvo {
namespace {

// A state unlike the fresh one in every field a problem file keeps. Numbers are
// written as decimals: 18 digits for the problem, 15 for the graph, so they survive.
TProgramState ChangedState() {
  TProgramState state;
  TCons& p = state.Problem;
  const long double as[] = {1.5L, -2.25L, 0.1L, 3.0L, 123456789.123456789L, -0.001L, 7.0L,
                            2.0L, 1E-30L, 5.5L, 1.0L, 2.5L, 1.0L, -4.0L};
  for (int n = 1; n <= LineCount; ++n) {
    TConstraint& c = p.Constraints[n];
    // Every pair of lines meets: the slopes -A/B are all different.
    c.A = as[n - 1];
    c.B = n == 12 ? 0.0L : static_cast<long double>(n * n) + 0.5L;
    c.C = 1E6L + n;
    // LessThan alternates with n so that both values are saved and read.
    c.LessThan = n % 2 == 0;
    c.Active = true;
  }
  p.ObjectiveFunction = {-0.7L, 12.125L};
  p.Maximize = false;
  p.Minimize = true;

  TWorldGraph& g = p.WorldGraph;
  g.WorldXMinimum = g.DefaultXMinimum = -12.5L;
  g.WorldXMaximum = g.DefaultXMaximum = 33.3L;
  g.WorldYMinimum = g.DefaultYMinimum = -0.25L;
  // A large maximum that still fits in the 15 digits kept for the graph.
  g.WorldYMaximum = g.DefaultYMaximum = 1.23456789012345E10L;
  g.WorldOriginX = 2.0L;
  g.WorldOriginY = -3.0L;
  g.WorldXScale = 0.0L;
  g.WorldYScale = 5.0L;
  g.PrintXScaleValues = false;
  g.PrintYScaleValues = false;
  g.ZeroBasedScales = false;
  g.ZeroBasedGrid = false;
  g.HorizontalGridSpacing = 0.5L;
  g.VerticalGridSpacing = 2.5L;
  // SetGridIndex sets the grid flags together, as the GridIndex file key does when read.
  g.SetGridIndex(6);
  g.TrueAspect = false;
  g.BorderThickness = 7;
  g.BackgroundColor = 0xC0C0C0;
  g.FeasibleInteriorColor = 0x800080;
  g.LineBorderColor = 0x008000;
  g.LineLabelColor = 0x808000;
  g.ConnectedCurve = false;
  g.SignificantDigits = 18;
  g.DecimalPlaces = 3;
  g.NumericFormat = FormatGeneral;
  g.ScaleSignificantDigits = 6;
  g.ScaleDecimalPlaces = 2;
  g.ScaleNumericFormat = FormatScientific;
  g.PrintXYExtentValues = true;
  g.CurvePen.Color = 0x000080;
  g.CurvePen.Width = 3;
  g.XYAxesPen.Color = 0x808080;
  g.XYAxesPen.Width = 4;
  g.HorzVertGridPen.Color = 0x800000;
  g.HorzVertGridPen.Width = 5;
  g.FeasibleBrushStyle = TBrushStyle::Cross;
  g.GraphFont.Name = "Z\xC3\xBCRICH SANS";  // reading upper-cases the ASCII letters
  g.GraphFont.PointSize = 13;
  g.GraphFont.Color = 0x008080;
  g.GraphFont.Bold = true;
  g.GraphFont.Italic = true;
  g.GraphFont.Underline = true;

  // Each pair gets its own code: directions 1..8, stretches 0..9.
  int k = 0;
  for (int i = 1; i <= LineCount; ++i)
    for (int j = i + 1; j <= LineCount; ++j, ++k) state.PlacementCodes.SetCode(i, j, (1 + k % 8) * 10 + k % 10);

  TDrawingExtras& e = state.Extras;
  // Point 1 changes every field, point 20 only its fill colour, so a single changed field in
  // another slot must also survive.
  e.ExtraPoints[1] = {true, 1.5L, -2.0L, 255, -1, 30, 4, 1};
  e.ExtraPoints[20].FillColor = 0x123456;
  e.ExtraLines[7] = {true, 0.0L, 0.1L, -3.0L, 5.0L, true, false, 16711680, 9, 4};
  e.ExtraLabels[3].Active = true;
  // The label text mixes non-ASCII bytes with characters used in the file syntax (=, brackets, a
  // dot) to check they are written and read back unchanged.
  e.ExtraLabels[3].TextMessage = "Caf\xC3\xA9 \xE2\x80\x93 \xE2\x80\x9Cx = 1\xE2\x80\x9D [2].Y";
  // Label font names keep the mixed case that GraphFont.Name loses when read.
  e.ExtraLabels[3].FontName = "Z\xC3\xBCrich Sans";
  e.ExtraLabels[3].RotationAngle = 270;
  e.ExtraLabels[3].FontItalic = true;
  return state;
}

TEST(ProblemFileRoundTrip, SaveAndReopenRestoreTheWholeState) {
  TProgramState original = ChangedState();
  TCapturedMessages messages;
  // The alignment lines come from the intersection list as a recompute leaves it.
  ASSERT_TRUE(BuildIntersections(original.Problem, original.LastPoint, messages)) << test::Listed(messages.Texts());
  // Every pair meets, so each of the 91 pairs gets an alignment line.
  ASSERT_EQ(original.Problem.Intersections.size(), 91u);

  test::TTempDirectory dir;
  const std::string path = dir.File("round trip.txt");
  ASSERT_TRUE(SaveProblemFile(path, original, messages));
  TProgramState reopened;
  ASSERT_TRUE(ReadProblemFile(path, reopened, messages));
  EXPECT_TRUE(messages.Empty()) << test::Listed(messages.Texts());
  EXPECT_EQ(test::Listed(test::FileStateDifferences(reopened, original)), "");

  // Saving the reopened state gives the same file.
  const std::string again = dir.File("again.txt");
  // Reading does not recompute, so the reopened state needs the intersections again before its
  // save can write the alignment lines.
  reopened.Problem.Intersections = original.Problem.Intersections;
  ASSERT_TRUE(SaveProblemFile(again, reopened, messages));
  std::string first = test::TTempDirectory::Read(path);
  std::string second = test::TTempDirectory::Read(again);
  // Each file's first line is dropped before comparing, so whatever it holds may differ between
  // the two saves.
  first.erase(0, first.find('\n'));
  second.erase(0, second.find('\n'));
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace kvo
