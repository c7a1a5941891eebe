#pragma once
// A control's hint is "short | long": the short part is the tooltip, the long part goes
// to the status bar. A hint without "|" serves as both.

#include <string_view>

namespace kvo {

// The text before the first "|", blanks kept.
std::string_view ShortHint(std::string_view hint);
// The text after the first "|", blanks kept.
std::string_view LongHint(std::string_view hint);

}  // namespace kvo
