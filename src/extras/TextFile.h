#pragma once
// Problem files and drawing extras files are text, one record a line. They are read
// whatever their line ends (CR LF or LF) and code page, and always written as UTF-8
// with CR LF, through a temporary file so that a failed save leaves the old file whole.

#include "core/Messages.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kvo {

// Problem and extras files are a few kilobytes; a file larger than this is not one.
inline constexpr std::size_t MaxTextFileBytes = std::size_t{16} << 20;

// The lines of a file as UTF-8 without their line ends (see DecodeFileText). A file that
// cannot be opened or read, that is not a plain file (a folder, a pipe, a device) or that
// is larger than MaxTextFileBytes gives an error message and false, and `lines` stays
// empty.
bool ReadTextFileLines(const std::string& path, std::vector<std::string>& lines, TMessages& messages);

// The text of a file split into lines: LF or CR LF ends a line, a last line may lack it.
std::vector<std::string> SplitTextLines(const std::string& text);

// A text to be written inside one line: its line breaks become blanks, as they would
// otherwise split the record and make a record of their second half.
std::string WithoutLineBreaks(std::string text);

// Writes every line followed by CR LF into a temporary file beside `path`, then puts it
// in place of `path`. On failure the old file is untouched, an error message names the
// path, and the result is false.
bool WriteTextFileLines(const std::string& path, const std::vector<std::string>& lines, TMessages& messages);

}  // namespace kvo
