#pragma once
// Messages on their way to the user, remembered so that the picture drawn right after a
// recompute does not repeat what the recompute already said.

#include "core/CapturedMessages.h"
#include "core/Messages.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kvo {

// Passes every message on and remembers the texts of the errors and informations.
class TShownMessages final : public TMessages {
 public:
  explicit TShownMessages(TMessages& target) : Target(target) {}

  void Error(const std::string& text) override {
    Texts.push_back(text);
    Target.Error(text);
  }
  void Information(const std::string& text) override {
    Texts.push_back(text);
    Target.Information(text);
  }
  bool Confirm(const std::string& text) override { return Target.Confirm(text); }

  std::vector<std::string> Texts;

 private:
  TMessages& Target;
};

// Shows the captured errors and informations, each text once, leaving out those in
// `alreadyShown`. Captured questions are not asked again.
void ShowNewMessages(const TCapturedMessages& captured, const std::vector<std::string>& alreadyShown,
                     TMessages& target);

// How many of the messages of reading one file are shown one by one.
inline constexpr std::size_t FileMessageLimit = 5;

// The messages of reading one file, in order: the first `limit` errors and informations
// as they are, then one error saying how many lines more were skipped. A file that is
// not a problem file at all has a complaint for every line, and a box for each would
// keep the user clicking OK for minutes. Captured questions are not asked again.
void ShowFileMessages(const TCapturedMessages& captured, TMessages& target, std::size_t limit = FileMessageLimit);

// "The file has 12 more lines that could not be read; they were skipped."
std::string SkippedLinesMessage(std::size_t count);

}  // namespace kvo
