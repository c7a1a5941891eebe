/*
 * Shortens a version text to its first two dot-separated parts and prefixes it with "Version ".
 */
#include "app/VersionText.h"

namespace kvo {

std::string ShortVersion(std::string_view version) {
  const auto first = version.find('.');
  // A text with no dot at all, such as "2", is returned unchanged.
  if (first == std::string_view::npos) return std::string(version);
  const auto second = version.find('.', first + 1);
  if (second == std::string_view::npos) return std::string(version);
  return std::string(version.substr(0, second));
}

std::string VersionLine(std::string_view version) { return "Version " + std::string(version); }

}  // namespace kvo
