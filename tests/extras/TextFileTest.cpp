/*
 * Tests reading and writing of line-based text files on real files in a temporary directory.
 * Reading splits at LF or CR LF and decodes to UTF-8. On failure, reading empties the output,
 * returns false and reports one error naming the path. Writing ends every line with CR LF and
 * replaces the existing file, or the file a link points to. Whether a write succeeds or fails, it
 * leaves no extra file behind.
 */
#include "extras/TextFile.h"

#include "core/CapturedMessages.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace kvo {
namespace {

using Lines = std::vector<std::string>;

TEST(TextFile, LinesSplitAtEitherLineEnd) {
  struct Case {
    const char* what;
    std::string text;
    Lines lines;
  };
  // A CR counts only directly before an LF. The last line ending adds no empty line, but empty
  // lines in between are kept.
  const Case cases[] = {
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"LF", "a\nb\n", {"a", "b"}},
      {"mixed, last line unended", "a\r\nb\nc", {"a", "b", "c"}},
      {"empty lines kept", "a\n\r\n\nb", {"a", "", "", "b"}},
      {"a CR inside a line stays", "a\rb\n", {"a\rb"}},
      {"empty file", "", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitTextLines(c.text), c.lines) << c.what;
}

TEST(TextFile, ReadDecodesAndSplits) {
  test::TTempDirectory dir;
  TCapturedMessages messages;
  Lines lines;
  // The lone byte 0xE9 is not valid UTF-8, so it is decoded as Windows-1252 and the line gains a
  // two-byte character.
  ASSERT_TRUE(ReadTextFileLines(dir.Write("old.txt", "Caf\xE9\r\nx\r\n"), lines, messages));
  EXPECT_EQ(lines, (Lines{"Caf\xC3\xA9", "x"}));
  EXPECT_TRUE(messages.Empty());
}

TEST(TextFile, ReadFailuresAreReported) {
  test::TTempDirectory dir;
  // One path that does not exist and one path that is a directory.
  const std::string paths[] = {dir.File("missing.txt"), dir.Path().string()};
  for (const auto& path : paths) {
    TCapturedMessages messages;
    // The lines start non-empty, to show that a failed read clears them rather than keeping old
    // contents.
    Lines lines{"stale"};
    EXPECT_FALSE(ReadTextFileLines(path, lines, messages)) << path;
    EXPECT_TRUE(lines.empty()) << path;
    EXPECT_EQ(messages.Errors(), Lines{std::string("Cannot read the file\r\n") + path}) << path;
  }
}

// Only a plain file is read, and only up to a size no problem file comes near: a named
// pipe would wait for a writer for ever and a device such as /dev/zero never ends.
TEST(TextFile, OnlyPlainFilesOfAProblemFilesSizeAreRead) {
  test::TTempDirectory dir;
  const std::string pipe = dir.File("pipe.txt");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // One byte over MaxTextFileBytes is refused, while exactly MaxTextFileBytes is read further
  // down, so the limit is inclusive.
  const std::string huge = dir.Write("huge.txt", std::string(MaxTextFileBytes + 1, 'x'));
  for (const std::string& path : {pipe, std::string("/dev/zero"), huge}) {
    TCapturedMessages messages;
    Lines lines{"stale"};
    EXPECT_FALSE(ReadTextFileLines(path, lines, messages)) << path;
    EXPECT_TRUE(lines.empty()) << path;
    EXPECT_EQ(messages.Errors(), Lines{std::string("Cannot read the file\r\n") + path}) << path;
  }
  const std::string largest = dir.Write("largest.txt", std::string(MaxTextFileBytes, 'x'));
  TCapturedMessages messages;
  Lines lines;
  EXPECT_TRUE(ReadTextFileLines(largest, lines, messages));
  // The file has no line ending, so its whole content is a single line.
  EXPECT_EQ(lines.size(), std::size_t{1});
  EXPECT_TRUE(messages.Empty());
}

TEST(TextFile, WriteUsesCrLfAndReplacesTheOldFile) {
  test::TTempDirectory dir;
  const std::string path = dir.Write("p.txt", "old contents that are longer than the new ones\n");
  TCapturedMessages messages;
  // The empty middle line and the last line each still get CR LF: three lines give three line
  // ends.
  ASSERT_TRUE(WriteTextFileLines(path, {"one", "", "Z\xC3\xBCrich"}, messages));
  EXPECT_EQ(test::TTempDirectory::Read(path), "one\r\n\r\nZ\xC3\xBCrich\r\n");
  EXPECT_TRUE(messages.Empty());
  // No temporary file is left beside it.
  int files = 0;
  // Only the rewritten file may remain. A temporary file left behind would raise the count.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) ++files;
  EXPECT_EQ(files, 1);
}

TEST(TextFile, WriteThroughALinkReplacesTheFileLinkedTo) {
  test::TTempDirectory dir;
  const std::string real = dir.Write("real.txt", "old\r\n");
  const std::string link = dir.File("link.txt");
  std::filesystem::create_symlink(real, link);
  TCapturedMessages messages;
  ASSERT_TRUE(WriteTextFileLines(link, {"new"}, messages));
  // The link itself survives as a link, and the file it points to holds the new text.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(test::TTempDirectory::Read(real), "new\r\n");
}

TEST(TextFile, FailedWriteReportsAndKeepsWhatWasThere) {
  test::TTempDirectory dir;
  std::filesystem::create_directory(dir.Path() / "folder");
  dir.Write("folder/keep.txt", "kept");
  // One path whose folder is missing and one that names an existing directory. Writing to the
  // directory must leave the file inside it unchanged.
  const std::string paths[] = {dir.File("no such folder/p.txt"), dir.File("folder")};
  for (const auto& path : paths) {
    TCapturedMessages messages;
    EXPECT_FALSE(WriteTextFileLines(path, {"x"}, messages)) << path;
    EXPECT_EQ(messages.Errors(), Lines{std::string("Cannot save the file\r\n") + path}) << path;
  }
  EXPECT_EQ(test::TTempDirectory::Read(dir.File("folder/keep.txt")), "kept");
  int entries = 0;
  // Only the folder remains at the top level, so a failed write leaves no temporary file behind.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) ++entries;
  EXPECT_EQ(entries, 1);
}

}  // namespace
}  // namespace kvo
