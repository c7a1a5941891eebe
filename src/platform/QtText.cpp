/*
 * Turns CR LF and a lone CR into LF, then decodes the bytes as UTF-8: "a", CR LF, "b", CR, "c"
 * becomes three lines.
 */
#include "platform/QtText.h"

namespace kvo {

QString ToDisplayText(std::string_view text) {
  std::string lf;
  lf.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      lf += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      lf += text[i];
    }
  }
  return QString::fromUtf8(lf.data(), static_cast<qsizetype>(lf.size()));
}

}  // namespace kvo
