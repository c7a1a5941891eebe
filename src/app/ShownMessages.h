#pragma once
// Messages on their way to the user, remembered so that the picture drawn right after a
// recompute does not repeat what the recompute already said.

#include "core/CapturedMessages.h"
#include "core/Messages.h"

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

}  // namespace kvo
