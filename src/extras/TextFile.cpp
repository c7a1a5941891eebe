#include "extras/TextFile.h"

#include "extras/TextEncoding.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace kvo {
namespace fs = std::filesystem;

namespace {

void ReportReadFailure(const std::string& path, TMessages& messages) {
  messages.Error(std::string("Cannot read the file") + CRLF + path);
}

void ReportSaveFailure(const std::string& path, TMessages& messages) {
  messages.Error(std::string("Cannot save the file") + CRLF + path);
}

// A name beside the target that no file holds yet.
fs::path TemporaryPathBeside(const fs::path& target) {
  for (int n = 0;; ++n) {
    fs::path candidate = target;
    candidate += ".saving" + std::to_string(n);
    std::error_code error;
    if (!fs::exists(fs::symlink_status(candidate, error)) && !error) return candidate;
    if (n > 1000) return candidate;  // a directory full of leftovers: reuse the last name
  }
}

bool WriteLinesTo(const fs::path& file, const std::vector<std::string>& lines) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  for (const auto& line : lines) {
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.write("\r\n", 2);
  }
  out.flush();
  if (!out) return false;
  out.close();
  return !out.fail();
}

}  // namespace

std::string WithoutLineBreaks(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

std::vector<std::string> SplitTextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const bool lastWithoutEnd = end == std::string::npos;
    if (lastWithoutEnd) end = text.size();
    std::size_t stop = end;
    if (!lastWithoutEnd && stop > start && text[stop - 1] == '\r') --stop;
    lines.push_back(text.substr(start, stop - start));
    start = end + 1;
  }
  return lines;
}

bool ReadTextFileLines(const std::string& path, std::vector<std::string>& lines, TMessages& messages) {
  lines.clear();
  std::error_code error;
  // Only a plain file: a folder opens as a stream on some systems but never reads, a
  // named pipe waits for a writer and a device may never end.
  if (!fs::is_regular_file(fs::status(path, error)) || error) {
    ReportReadFailure(path, messages);
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ReportReadFailure(path, messages);
    return false;
  }
  // Read in pieces, as the file may be growing while it is read.
  std::string bytes;
  char piece[1 << 16];
  do {
    in.read(piece, sizeof piece);
    bytes.append(piece, static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > MaxTextFileBytes) {
      ReportReadFailure(path, messages);
      return false;
    }
  } while (in);
  if (in.bad()) {
    ReportReadFailure(path, messages);
    return false;
  }
  lines = SplitTextLines(DecodeFileText(bytes));
  return true;
}

bool WriteTextFileLines(const std::string& path, const std::vector<std::string>& lines, TMessages& messages) {
  std::error_code error;
  fs::path target(path);
  // Saving through a link replaces the file it points to, not the link.
  if (fs::is_symlink(fs::symlink_status(target, error))) {
    const fs::path resolved = fs::canonical(target, error);
    if (error) {
      ReportSaveFailure(path, messages);
      return false;
    }
    target = resolved;
  }
  const bool targetExists = fs::exists(fs::status(target, error));
  if (targetExists) {
    // A file the user may not write is refused, as overwriting it in place would be.
    std::ofstream probe(target, std::ios::binary | std::ios::app);
    if (!probe) {
      ReportSaveFailure(path, messages);
      return false;
    }
  }

  const fs::path temporary = TemporaryPathBeside(target);
  bool saved = WriteLinesTo(temporary, lines);
  if (saved && targetExists) {
    fs::permissions(temporary, fs::status(target, error).permissions(), fs::perm_options::replace, error);
    error.clear();
  }
  if (saved) {
    fs::rename(temporary, target, error);
    saved = !error;
  }
  if (!saved) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    ReportSaveFailure(path, messages);
  }
  return saved;
}

}  // namespace kvo
