/*
 * Tests the line form of the drawing extras. WriteDrawingExtras turns the point, line and label
 * tables into "Name[i].Field = value" lines, and ReadDrawingExtrasLine applies one such line to a
 * TDrawingExtras, returning true and logging one error when the line is bad. The tests cover
 * default values, write order and formats, the effect of each kind of single line, cutting long
 * values, when ExtrasEnabled turns on, and a full round trip through every item.
 */
#include "extras/DrawingExtrasLines.h"

#include "core/CapturedMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace kvo {
namespace {

using Lines = std::vector<std::string>;

Lines Written(const TDrawingExtras& extras) {
  Lines lines;
  WriteDrawingExtras(extras, lines);
  return lines;
}

// Defaults that the written lines and the reader rely on; indexes run up to 20.
TEST(DrawingExtrasLines, TablesStartAtTheirInitialValues) {
  const TDrawingExtras extras;
  EXPECT_TRUE(extras.ExtrasEnabled);
  const TExtraPoint& point = extras.ExtraPoints[20];
  EXPECT_FALSE(point.Active);
  EXPECT_EQ(point.PixelSize, 15);
  EXPECT_EQ(point.EdgeSize, 1);
  const TExtraLine& line = extras.ExtraLines[1];
  EXPECT_EQ(line.X2, 1.0L);
  EXPECT_EQ(line.Y2, 1.0L);
  EXPECT_EQ(line.Thickness, 1);
  const TExtraLabel& label = extras.ExtraLabels[7];
  EXPECT_EQ(label.FontName, "Times New Roman");
  EXPECT_EQ(label.FontPointSize, 10);
  EXPECT_EQ(label.BackgroundColor, 16777215);
  EXPECT_EQ(label.TextMessage, "Label Text");
}

TEST(DrawingExtrasLines, AllItemsAreWrittenInKeyOrder) {
  const Lines lines = Written(TDrawingExtras{});
  ASSERT_EQ(lines.size(), 600u);
  const Lines firstPoint(lines.begin(), lines.begin() + 8);
  EXPECT_EQ(firstPoint, (Lines{"Points[1].Active = FALSE", "Points[1].X = 0", "Points[1].Y = 0",
                               "Points[1].EdgeColor = 0", "Points[1].FillColor = 0", "Points[1].PixelSize = 15",
                               "Points[1].EdgeSize = 1", "Points[1].ShapeIndex = 0"}));
  const Lines firstLine(lines.begin() + 160, lines.begin() + 170);
  EXPECT_EQ(firstLine, (Lines{"Lines[1].Active = FALSE", "Lines[1].X1 = 0", "Lines[1].Y1 = 0", "Lines[1].X2 = 1",
                              "Lines[1].Y2 = 1", "Lines[1].Color = 0", "Lines[1].ArrowStart = FALSE",
                              "Lines[1].ArrowEnd = FALSE", "Lines[1].Thickness = 1", "Lines[1].StyleIndex = 0"}));
  const Lines firstLabel(lines.begin() + 360, lines.begin() + 372);
  EXPECT_EQ(firstLabel,
            (Lines{"Labels[1].Active = FALSE", "Labels[1].X = 0", "Labels[1].Y = 0", "Labels[1].RotationAngle = 0",
                   "Labels[1].FontName = Times New Roman", "Labels[1].FontPointSize = 10", "Labels[1].FontColor = 0",
                   "Labels[1].BackgroundColor = 16777215", "Labels[1].FontBold = FALSE",
                   "Labels[1].FontItalic = FALSE", "Labels[1].FontUnderline = FALSE",
                   "Labels[1].TextMessage = Label Text"}));
  EXPECT_EQ(lines[159], "Points[20].ShapeIndex = 0");
  // Lines[3].X2 is the third field of the third line item: 160 + 2×10 + 3 = 183.
  EXPECT_EQ(lines[180 - 20 + 23], "Lines[3].X2 = 1");
  EXPECT_EQ(lines.back(), "Labels[20].TextMessage = Label Text");
}

TEST(DrawingExtrasLines, ValuesAreWrittenInTheirForms) {
  TDrawingExtras extras;
  extras.ExtraPoints[2].Active = true;
  extras.ExtraPoints[2].X = -1.0L / 3.0L;
  extras.ExtraPoints[2].EdgeColor = -1;
  extras.ExtraLines[4].Y2 = 1.5E20L;
  extras.ExtraLabels[5].TextMessage = "two\r\nlines";
  const Lines lines = Written(extras);
  const auto has = [&lines](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  // Booleans are written as TRUE or FALSE, reals with 15 significant digits (-1/3 gives
  // -0.333333333333333), large reals in E form without a plus sign (1.5E20), and colours as signed
  // integers; the CR and LF each become one blank.
  EXPECT_TRUE(has("Points[2].Active = TRUE"));
  EXPECT_TRUE(has("Points[2].X = -0.333333333333333"));
  EXPECT_TRUE(has("Points[2].EdgeColor = -1"));
  EXPECT_TRUE(has("Lines[4].Y2 = 1.5E20"));
  // A line break in a text would start a record of its own.
  EXPECT_TRUE(has("Labels[5].TextMessage = two  lines"));
}

TEST(DrawingExtrasLines, ReadingOneLine) {
  struct Case {
    std::string line;
    std::function<void(TDrawingExtras&)> change;  // the expected effect; none for a bad line
    std::string error;                             // the expected message, line number 7
  };
  const auto noChange = [](TDrawingExtras&) {};
  const Case cases[] = {
      {"Points[1].X = 2.5", [](TDrawingExtras& e) { e.ExtraPoints[1].X = 2.5L; }, ""},
      {"Points[20].Y = -1E-3", [](TDrawingExtras& e) { e.ExtraPoints[20].Y = -1E-3L; }, ""},
      {"Points[3].Active = TRUE", [](TDrawingExtras& e) { e.ExtraPoints[3].Active = true; }, ""},
      {"Points[3].Active = true", noChange, ""},  // comparisons keep their case
      {"Points[3].EdgeColor = -1", [](TDrawingExtras& e) { e.ExtraPoints[3].EdgeColor = -1; }, ""},
      {"Points[3].FillColor = 255", [](TDrawingExtras& e) { e.ExtraPoints[3].FillColor = 255; }, ""},
      {"Points[09].ShapeIndex = 1", [](TDrawingExtras& e) { e.ExtraPoints[9].ShapeIndex = 1; }, ""},
      {"Lines[5].X2 = 7", [](TDrawingExtras& e) { e.ExtraLines[5].X2 = 7.0L; }, ""},
      {"Lines[5].Color = 65280", [](TDrawingExtras& e) { e.ExtraLines[5].Color = 65280; }, ""},
      {"Lines[5].ArrowEnd = TRUE", [](TDrawingExtras& e) { e.ExtraLines[5].ArrowEnd = true; }, ""},
      {"Lines[5].StyleIndex = 3", [](TDrawingExtras& e) { e.ExtraLines[5].StyleIndex = 3; }, ""},
      {"Labels[2].TextMessage = a = b", [](TDrawingExtras& e) { e.ExtraLabels[2].TextMessage = "a = b"; }, ""},
      {"Labels[2].TextMessage =   x  ", [](TDrawingExtras& e) { e.ExtraLabels[2].TextMessage = "x  "; }, ""},
      {"Labels[2].TextMessage = ", [](TDrawingExtras& e) { e.ExtraLabels[2].TextMessage = ""; }, ""},
      {"Labels[2].TextMessage = see [1].X and ].Active",
       [](TDrawingExtras& e) { e.ExtraLabels[2].TextMessage = "see [1].X and ].Active"; }, ""},
      {"Labels[2].FontName = Z\xC3\xBCrich Sans",
       [](TDrawingExtras& e) { e.ExtraLabels[2].FontName = "Z\xC3\xBCrich Sans"; }, ""},
      {"Labels[8].RotationAngle = 90", [](TDrawingExtras& e) { e.ExtraLabels[8].RotationAngle = 90; }, ""},
      {"Labels[8].FontUnderline = TRUE", [](TDrawingExtras& e) { e.ExtraLabels[8].FontUnderline = true; }, ""},
      {"Comment : File  = /x/y.txt", noChange, ""},
      {"Lines[0].X1 = 3", noChange, "Improper Index Number\r\nLine #7\r\nLines[0].X1 = 3"},
      {"Lines[21].X1 = 3", noChange, "Improper Index Number\r\nLine #7\r\nLines[21].X1 = 3"},
      {"Lines[].X1 = 3", noChange, "Improper Index Number\r\nLine #7\r\nLines[].X1 = 3"},
      {"Lines[99999999999999999999].X1 = 3", noChange,
       "Improper Index Number\r\nLine #7\r\nLines[99999999999999999999].X1 = 3"},
      {"Lines[5].Z = 3", noChange, "Improper File Line\r\nLine #7\r\nLines[5].Z = 3"},
      {"points[1].X = 3", noChange, "Improper File Line\r\nLine #7\r\npoints[1].X = 3"},
      {" Points[1].X = 3", noChange, "Improper File Line\r\nLine #7\r\n Points[1].X = 3"},
      {"Points[1].X = 1,5", noChange, "Improper Number\r\nLine #7\r\nPoints[1].X = 1,5"},
      {"Points[1].X = ", noChange, "Improper Number\r\nLine #7\r\nPoints[1].X = "},
      {"Points[1].PixelSize = 2.5", noChange, "Improper Number\r\nLine #7\r\nPoints[1].PixelSize = 2.5"},
      {"Points[1].PixelSize = 99999999999", noChange,
       "Improper Number\r\nLine #7\r\nPoints[1].PixelSize = 99999999999"},
      {"Lines[1].Color = 4294967295", noChange, "Improper Number\r\nLine #7\r\nLines[1].Color = 4294967295"},
  };
  for (const auto& c : cases) {
    TDrawingExtras extras;
    TCapturedMessages messages;
    const bool stop = ReadDrawingExtrasLine(c.line, 7, extras, messages);
    TDrawingExtras expected;
    c.change(expected);
    EXPECT_EQ(extras, expected) << c.line;
    EXPECT_EQ(stop, !c.error.empty()) << c.line;
    EXPECT_EQ(messages.Errors(), c.error.empty() ? Lines{} : Lines{c.error}) << c.line;
    // Equal sizes mean a line logs nothing but errors: a good line logs nothing, and a bad one
    // logs one error.
    EXPECT_EQ(messages.entries.size(), messages.Errors().size()) << c.line;
  }
}

// 1200 characters follow "=", but the stored text keeps only 998 of them.
TEST(DrawingExtrasLines, LongValuesAreCutAt999Characters) {
  TDrawingExtras extras;
  TCapturedMessages messages;
  ReadDrawingExtrasLine("Labels[1].TextMessage = " + std::string(1200, 'w'), 1, extras, messages);
  EXPECT_EQ(extras.ExtraLabels[1].TextMessage, std::string(998, 'w'));  // the blank after "=" is one of them
}

// ExtrasEnabled turns on only when an Active field of a valid index is read as TRUE. A FALSE
// value, another field of an already active item, or an out-of-range index all leave it off.
TEST(DrawingExtrasLines, OnlyATrueActiveValueSwitchesTheExtrasOn) {
  struct Case {
    std::string line;
    bool enabled;
  };
  const Case cases[] = {
      {"Labels[4].Active = TRUE", true},
      {"Lines[4].Active = TRUE", true},
      {"Points[4].Active = FALSE", false},
      {"Points[4].X = 3", false},  // the point is active already, but this is not its Active line
      {"Points[0].Active = TRUE", false},
  };
  for (const auto& c : cases) {
    TDrawingExtras extras;
    extras.ExtraPoints[4].Active = true;
    extras.ExtrasEnabled = false;
    TCapturedMessages messages;
    ReadDrawingExtrasLine(c.line, 1, extras, messages);
    EXPECT_EQ(extras.ExtrasEnabled, c.enabled) << c.line;
  }
}

// Every field gets a value derived from i, so a swapped index or field would break equality. Each
// label text holds " = " and "[i].Y", which the reader must keep as text rather than take as a
// key.
TEST(DrawingExtrasLines, WrittenLinesReadBackToTheSameTables) {
  TDrawingExtras original;
  for (int i = 1; i <= ExtraItemCount; ++i) {
    auto& p = original.ExtraPoints[i];
    p.Active = i % 2 == 0;
    p.X = i * 1.25L;
    p.Y = -i / 8.0L;
    p.EdgeColor = 0x0000FF * i;
    p.FillColor = 0xFFFFFF - i;
    p.PixelSize = 3 + i;
    p.EdgeSize = 1 + i % 15;
    p.ShapeIndex = i % 2;
    auto& l = original.ExtraLines[i];
    l.Active = i % 3 == 0;
    l.X1 = i / 1024.0L;  // numbers survive when 15 digits hold them
    l.Y1 = 12345.5L;
    l.X2 = -3.0L * i;
    l.Y2 = 0.1L;
    l.ArrowStart = i % 2 == 1;
    l.ArrowEnd = i % 4 == 0;
    l.Color = 0x00FF00 + i;
    l.Thickness = 1 + i;
    l.StyleIndex = i % 5;
    auto& t = original.ExtraLabels[i];
    t.Active = i % 5 == 0;
    t.X = 2.0L * i;
    t.Y = 0.75L;
    t.RotationAngle = 18 * i;
    t.FontName = "Font " + std::to_string(i);
    t.FontPointSize = 6 + i;
    t.FontColor = i;
    t.BackgroundColor = 0x808080;
    t.FontBold = i % 2 == 0;
    t.FontItalic = i % 3 == 0;
    t.FontUnderline = i % 7 == 0;
    t.TextMessage = "x = " + std::to_string(i) + " \xE2\x82\xAC [" + std::to_string(i) + "].Y";
  }
  original.ExtrasEnabled = true;

  TDrawingExtras copy;
  copy.ExtrasEnabled = false;
  TCapturedMessages messages;
  int n = 0;
  // Every written line must read back without stopping, numbered from 1 like a file.
  for (const auto& line : Written(original)) EXPECT_FALSE(ReadDrawingExtrasLine(line, ++n, copy, messages)) << line;
  EXPECT_TRUE(messages.Empty());
  for (int i = 1; i <= ExtraItemCount; ++i) {
    EXPECT_EQ(copy.ExtraPoints[i], original.ExtraPoints[i]) << "point " << i;
    EXPECT_EQ(copy.ExtraLines[i], original.ExtraLines[i]) << "line " << i;
    EXPECT_EQ(copy.ExtraLabels[i], original.ExtraLabels[i]) << "label " << i;
  }
  // Whole-object equality also checks that ExtrasEnabled, off in the copy, was switched on by the
  // active items read.
  EXPECT_EQ(copy, original);
}

}  // namespace
}  // namespace kvo
