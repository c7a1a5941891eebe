/*
 * Saves the drawing extras as text lines headed by a comment that names the file, and reads such a
 * file back line by line. Each line goes through the single-line reader, which stops the read at
 * the first line it reports as bad.
 */
#include "extras/DrawingExtrasFile.h"

#include "extras/DrawingExtrasLines.h"
#include "extras/TextFile.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace kvo {

bool SaveDrawingExtrasFile(const std::string& path, const TDrawingExtras& extras, TMessages& messages) {
  std::error_code error;
  const std::filesystem::path fullPath = std::filesystem::absolute(path, error);
  // The absolute path goes only into the header; when it cannot be formed, the path as given is
  // written.
  std::vector<std::string> lines{"Comment : File  = " + (error ? path : fullPath.string())};
  WriteDrawingExtras(extras, lines);
  return WriteTextFileLines(path, lines, messages);
}

bool ReadDrawingExtrasFile(const std::string& path, TDrawingExtras& extras, TMessages& messages) {
  std::vector<std::string> lines;
  if (!ReadTextFileLines(path, lines, messages)) return false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    if (ReadDrawingExtrasLine(lines[i], static_cast<int>(i + 1), extras, messages)) break;
  }
  return true;
}

}  // namespace kvo
