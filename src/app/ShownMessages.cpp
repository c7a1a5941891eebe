#include "app/ShownMessages.h"

#include <algorithm>

namespace kvo {

void ShowNewMessages(const TCapturedMessages& captured, const std::vector<std::string>& alreadyShown,
                     TMessages& target) {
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

}  // namespace kvo
