/*
 * Implements TMessages by appending every error, information and confirmation to entries in call
 * order, so the texts can be read back afterwards. Confirm answers with confirmAnswer instead of
 * asking anyone. Texts returns every text, while Errors and Informations return only one kind.
 */
#pragma once
// Records every message in order; confirmations take a preset answer.

#include "core/Messages.h"

#include <string>
#include <vector>

namespace kvo {

class TCapturedMessages final : public TMessages {
 public:
  enum class Kind { Error, Information, Confirmation };
  struct Entry {
    Kind kind;
    std::string text;
    friend bool operator==(const Entry&, const Entry&) = default;
  };

  void Error(const std::string& text) override { entries.push_back({Kind::Error, text}); }
  void Information(const std::string& text) override { entries.push_back({Kind::Information, text}); }
  bool Confirm(const std::string& text) override {
    entries.push_back({Kind::Confirmation, text});
    return confirmAnswer;
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& e : entries) texts.push_back(e.text);
    return texts;
  }
  std::vector<std::string> Errors() const { return TextsOf(Kind::Error); }
  std::vector<std::string> Informations() const { return TextsOf(Kind::Information); }
  bool Empty() const { return entries.empty(); }
  void Clear() { entries.clear(); }

  std::vector<Entry> entries;
  // Starts true, so confirmations are accepted unless this is set to false before the call.
  bool confirmAnswer = true;

 private:
  std::vector<std::string> TextsOf(Kind kind) const {
    std::vector<std::string> texts;
    for (const auto& e : entries)
      if (e.kind == kind) texts.push_back(e.text);
    return texts;
  }
};

}  // namespace kvo
