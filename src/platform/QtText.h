#pragma once
// The program's texts (UTF-8, CR LF line breaks) as the desktop shows them.

#include <QString>

#include <string_view>

namespace kvo {

// UTF-8 to QString with every CR LF (and a lone CR) as one line feed.
QString ToDisplayText(std::string_view text);

}  // namespace kvo
