#pragma once
// The command line's messages: "error: ..." and "info: ..." lines on a stream,
// line breaks as LF, confirmations answered with a fixed default.

#include "core/Messages.h"

#include <ostream>
#include <string>

namespace kvo {

class TStreamMessages final : public TMessages {
 public:
  explicit TStreamMessages(std::ostream& out, bool confirmAnswer = true) : out_(out), answer_(confirmAnswer) {}

  void Error(const std::string& text) override { Write("error: ", text); ++errorCount_; }
  void Information(const std::string& text) override { Write("info: ", text); }
  bool Confirm(const std::string& text) override {
    Write("question: ", text);
    return answer_;
  }
  int ErrorCount() const { return errorCount_; }

 private:
  void Write(const char* prefix, const std::string& text) {
    std::string lf;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
      lf += text[i];
    }
    out_ << prefix << lf << '\n';
  }
  std::ostream& out_;
  bool answer_;
  int errorCount_ = 0;
};

}  // namespace kvo
