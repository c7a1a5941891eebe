/*
 * Two ways of replaying captured messages to a TMessages, both skipping confirmations.
 * ShowNewMessages drops texts already shown; ShowFileMessages caps the count and adds a summary of
 * the rest.
 */
#include "app/ShownMessages.h"

#include <algorithm>

namespace kvo {

void ShowNewMessages(const TCapturedMessages& captured, const std::vector<std::string>& alreadyShown,
                     TMessages& target) {
  // The copy also collects the texts shown here, so equal captured texts appear once.
  std::vector<std::string> shown = alreadyShown;
  for (const auto& entry : captured.entries) {
    if (entry.kind == TCapturedMessages::Kind::Confirmation) continue;
    if (std::find(shown.begin(), shown.end(), entry.text) != shown.end()) continue;
    shown.push_back(entry.text);
    if (entry.kind == TCapturedMessages::Kind::Error)
      target.Error(entry.text);
    else
      target.Information(entry.text);
  }
}

void ShowFileMessages(const TCapturedMessages& captured, TMessages& target, std::size_t limit) {
  std::size_t shown = 0;
  std::size_t skipped = 0;
  for (const auto& entry : captured.entries) {
    if (entry.kind == TCapturedMessages::Kind::Confirmation) continue;
    // With a limit of 5 and seven messages, five are shown and the final error reports 2 more
    // lines; a limit of 0 shows only the summary.
    if (shown == limit) {
      ++skipped;
      continue;
    }
    ++shown;
    if (entry.kind == TCapturedMessages::Kind::Error)
      target.Error(entry.text);
    else
      target.Information(entry.text);
  }
  if (skipped > 0) target.Error(SkippedLinesMessage(skipped));
}

std::string SkippedLinesMessage(std::size_t count) {
  return "The file has " + std::to_string(count) + (count == 1 ? " more line" : " more lines") +
         " that could not be read; " + (count == 1 ? "it was" : "they were") + " skipped.";
}

}  // namespace kvo
