#pragma once
// How the pure code tells the user something. The window shows message boxes, the
// command line prints, tests record. Texts keep their CR LF line breaks.

#include <string>

namespace kvo {

// Line break inside a message or a report.
inline constexpr const char* CRLF = "\r\n";

class TMessages {
 public:
  virtual ~TMessages() = default;
  virtual void Error(const std::string& text) = 0;
  virtual void Information(const std::string& text) = 0;
  // A Yes/No question; true is Yes.
  virtual bool Confirm(const std::string& text) = 0;
};

}  // namespace kvo
