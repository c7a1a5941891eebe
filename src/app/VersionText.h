#pragma once
// The version as the splash window and the about box show it.

#include <string>
#include <string_view>

namespace kvo {

// The text before the second ".": "1.76.4.88" gives "1.76"; fewer than two dots keep
// the whole text.
std::string ShortVersion(std::string_view version);

// "Version " followed by the version, as both windows write their version line.
std::string VersionLine(std::string_view version);

}  // namespace kvo
