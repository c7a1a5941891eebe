/*
 * Tests saving and reading a drawing-extras file in a temporary directory, with errors gathered in
 * TCapturedMessages. A save writes a comment line holding the file's absolute path, then one line
 * per field of every item, each ending in CR LF. Reading that file back must rebuild equal tables.
 * When reading meets a bad line, it reports that one line with its number and text and applies
 * nothing after it. A missing file is reported and leaves the tables at their defaults.
 */
#include "extras/DrawingExtrasFile.h"

#include "core/CapturedMessages.h"
#include "extras/TextFile.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kvo {
namespace {

using Lines = std::vector<std::string>;

TEST(DrawingExtrasFile, SavedFileStartsWithItsPathAndHoldsEveryItem) {
  test::TTempDirectory dir;
  TCapturedMessages messages;
  const std::string path = dir.File("extras.txt");
  ASSERT_TRUE(SaveDrawingExtrasFile(path, TDrawingExtras{}, messages));
  const std::string bytes = test::TTempDirectory::Read(path);
  const Lines lines = SplitTextLines(bytes);
  // 601 lines: the path comment plus the 600 field lines written for the tables.
  ASSERT_EQ(lines.size(), 601u);
  EXPECT_EQ(lines[0], "Comment : File  = " + std::filesystem::absolute(path).string());
  EXPECT_EQ(lines[1], "Points[1].Active = FALSE");
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  // The first LF must sit right after the first CR, so lines end in CR LF and never in a bare LF.
  EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);
}

TEST(DrawingExtrasFile, SaveAndOpenRestoreTheTables) {
  test::TTempDirectory dir;
  TDrawingExtras original;
  original.ExtraPoints[3] = {true, 1.5L, -2.0L, 255, 65280, 30, 4, 1};
  original.ExtraLines[20] = {true, 0.0L, 0.0L, 0.0L, 5.0L, true, true, 16711680, 7, 2};
  original.ExtraLabels[1].Active = true;
  original.ExtraLabels[1].TextMessage = "Caf\xC3\xA9 \xE2\x80\x9Cquoted\xE2\x80\x9D";
  original.ExtraLabels[1].FontName = "DejaVu Sans";
  TCapturedMessages messages;
  const std::string path = dir.File("extras.txt");
  ASSERT_TRUE(SaveDrawingExtrasFile(path, original, messages));
  TDrawingExtras reopened;
  // The copy starts with ExtrasEnabled off, so full equality shows that reading the active items
  // switched it back on.
  reopened.ExtrasEnabled = false;
  ASSERT_TRUE(ReadDrawingExtrasFile(path, reopened, messages));
  EXPECT_TRUE(messages.Empty());
  EXPECT_EQ(reopened, original);
}

TEST(DrawingExtrasFile, ReadingStopsAfterTheFirstBadLine) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string error;
  };
  // In each case the first field line sets Points[1].X, the bad line stops reading, and the later
  // Points[2].X line is never applied, yet the call still returns true. Blank lines are skipped
  // but counted (the third case reports Line #4), and both LF and CR LF endings are read.
  const Case cases[] = {
      {"improper index", "Comment : File  = x\r\nPoints[1].X = 4\r\nPoints[21].X = 4\r\nPoints[2].X = 4\r\n",
       "Improper Index Number\r\nLine #3\r\nPoints[21].X = 4"},
      {"not a number", "Points[1].X = 4\nPoints[2].X = 4,5\nPoints[2].X = 4\n",
       "Improper Number\r\nLine #2\r\nPoints[2].X = 4,5"},
      {"empty lines skipped but counted", "Points[1].X = 4\r\n\r\n\r\nWhatever\r\nPoints[2].X = 4\r\n",
       "Improper File Line\r\nLine #4\r\nWhatever"},
  };
  for (const auto& c : cases) {
    test::TTempDirectory dir;
    TCapturedMessages messages;
    TDrawingExtras extras;
    EXPECT_TRUE(ReadDrawingExtrasFile(dir.Write("e.txt", c.bytes), extras, messages)) << c.what;
    EXPECT_EQ(messages.Errors(), Lines{c.error}) << c.what;
    EXPECT_EQ(extras.ExtraPoints[1].X, 4.0L) << c.what;
    EXPECT_EQ(extras.ExtraPoints[2].X, 0.0L) << c.what;
  }
}

TEST(DrawingExtrasFile, SingleByteFilesStillRead) {
  test::TTempDirectory dir;
  TCapturedMessages messages;
  TDrawingExtras extras;
  // A file whose text is not stored as UTF-8 is still read, but its bytes are converted, so the
  // stored label holds different bytes from the file.
  ASSERT_TRUE(ReadDrawingExtrasFile(dir.Write("e.txt", "Labels[6].TextMessage = 5 \x80 \xE0 la carte\r\n"), extras,
                                    messages));
  EXPECT_EQ(extras.ExtraLabels[6].TextMessage, "5 \xE2\x82\xAC \xC3\xA0 la carte");
}

TEST(DrawingExtrasFile, MissingFileIsReported) {
  test::TTempDirectory dir;
  TCapturedMessages messages;
  TDrawingExtras extras;
  // A missing file returns false, logs one error holding the path, and leaves the tables exactly
  // at their defaults.
  EXPECT_FALSE(ReadDrawingExtrasFile(dir.File("none.txt"), extras, messages));
  EXPECT_EQ(messages.Errors(), Lines{"Cannot read the file\r\n" + dir.File("none.txt")});
  EXPECT_EQ(extras, TDrawingExtras{});
}

}  // namespace
}  // namespace kvo
