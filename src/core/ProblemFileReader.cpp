/*
 * Applies problem-file lines to the program state one at a time. Drawing-extras lines go to their
 * own reader. Every other line is upper-cased, then a short-lived TLineReader matches it by
 * substring against the known keys, stores the value after the first '=', and reports what it
 * cannot use. A later line for the same key overwrites an earlier one.
 */
#include "core/ProblemFile.h"

#include "core/WorldGraphFileFields.h"
#include "expr/NumberText.h"
#include "extras/DrawingExtrasLines.h"
#include "extras/TextEncoding.h"

#include <limits>
#include <optional>
#include <string_view>

namespace kvo {
namespace {

constexpr std::size_t MaxValueCharacters = 99;

bool Contains(std::string_view line, std::string_view key) { return line.find(key) != std::string_view::npos; }

// The text after the first "=", at most 99 characters, leading blanks removed.
std::string ValueOf(std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return {};
  // The value is cut to 99 characters before leading blanks are dropped, so those blanks count
  // against the limit.
  std::string_view value = LeadingCharacters(line.substr(equals + 1), MaxValueCharacters);
  while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  return std::string(value);
}

// Lines arrive upper-cased, so a written "True" reads as true. Any value without TRUE in it,
// including no value at all, reads as false.
bool BooleanOf(std::string_view line) { return Contains(ValueOf(line), "TRUE"); }

std::optional<std::int32_t> Int32Of(std::string_view text) {
  const auto value = ParseInteger(text);
  // A number that parses but does not fit in 32 bits counts as not converting.
  if (!value || *value < std::numeric_limits<std::int32_t>::min() || *value > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(*value);
}

// The text between the first `open` and the first `close` of the line; none when either
// is missing or they come in the wrong order.
std::optional<std::string_view> Between(std::string_view line, char open, char close) {
  const std::size_t first = line.find(open);
  const std::size_t last = line.find(close);
  if (first == std::string_view::npos || last == std::string_view::npos || last < first) return std::nullopt;
  // For example, "ALIGN.[3,7] @ EAST" gives "3" between '[' and ',' and "7" between ',' and ']'.
  return line.substr(first + 1, last - first - 1);
}

std::optional<std::int32_t> IndexBetween(std::string_view line, char open, char close) {
  const auto text = Between(line, open, close);
  if (!text) return std::nullopt;
  return Int32Of(*text);
}

// Holds only references, so it lives for a single Store call while the line and the state outlive
// it.
class TLineReader {
 public:
  TLineReader(const std::string& line, int lineNumber, TProgramState& state, TMessages& messages)
      : line_(line), lineNumber_(lineNumber), state_(state), messages_(messages) {}

  void Store() {
    if (IsIgnored()) return;
    // The substring tests run in this order, and the first key found in the line decides how it is
    // stored.
    if (Contains(line_, "LP.CONSTRAINT[")) return StoreConstraintField();
    if (Contains(line_, "LP.OBJECTIVEFUNCTION.A")) return StoreNumber(state_.Problem.ObjectiveFunction.A);
    if (Contains(line_, "LP.OBJECTIVEFUNCTION.B")) return StoreNumber(state_.Problem.ObjectiveFunction.B);
    if (Contains(line_, "LP.MAXIMIZE OBJECTIVE FUNCTION")) {
      state_.Problem.Maximize = BooleanOf(line_);
      return;
    }
    if (Contains(line_, "LP.MINIMIZE OBJECTIVE FUNCTION")) {
      state_.Problem.Minimize = BooleanOf(line_);
      return;
    }
    // The first key in WorldGraphReadOrder that occurs in the line wins, so that order decides
    // between keys where one contains another.
    for (const std::string_view key : WorldGraphReadOrder())
      if (Contains(line_, UpperCaseAscii("WORLDGRAPH." + std::string(key))))
        return StoreWorldGraphSetting(*FindWorldGraphField(key));
    if (Contains(line_, "ALIGN.[")) return StoreAlignment();
    messages_.Error(std::string("Unreadable input line!") + CRLF + "Line # = " + std::to_string(lineNumber_) + CRLF +
                    line_);
  }

 private:
  // Empty and blank lines and comments carry nothing.
  bool IsIgnored() const {
    // A saved file's first line, "Comment : File = ...", upper-cases to start with "COMMENT " and
    // is skipped here.
    if (line_.rfind("COMMENT ", 0) == 0) return true;
    return line_.find_first_not_of(" \t") == std::string::npos;
  }

  void ReportImproperNumber() { messages_.Error(std::string("Improper Number!") + CRLF + line_); }
  void ReportUnreadable() { messages_.Error(std::string("Unreadable input line!") + CRLF + line_); }

  void StoreNumber(long double& target) {
    const auto value = ParseDecimalNumber(ValueOf(line_));
    // A value that does not parse leaves the target as it was.
    if (!value) return ReportImproperNumber();
    target = *value;
  }

  // A line number that does not convert or lies outside 1..14 makes the line unreadable.
  void StoreConstraintField() {
    const auto n = IndexBetween(line_, '[', ']');
    // For example, "LP.CONSTRAINT[15].A = 2" has index 15 and stores nothing.
    if (!n || !TConstraintLines::Contains(*n)) return ReportUnreadable();
    TConstraint& constraint = state_.Problem.Constraints[*n];
    // The ACTIVE test is needed because "].ACTIVE" also contains "].A".
    if (Contains(line_, "].A") && !Contains(line_, "ACTIVE")) return StoreNumber(constraint.A);
    if (Contains(line_, "].B")) return StoreNumber(constraint.B);
    if (Contains(line_, "].C")) return StoreNumber(constraint.C);
    if (Contains(line_, "].LESS THAN")) {
      constraint.LessThan = BooleanOf(line_);
      return;
    }
    if (Contains(line_, "].ACTIVE")) {
      constraint.Active = BooleanOf(line_);
      return;
    }
    ReportUnreadable();
  }

  void StoreWorldGraphSetting(const TWorldGraphField& field) {
    TWorldGraph& graph = state_.Problem.WorldGraph;
    const std::string value = ValueOf(line_);
    switch (field.Form) {
      case TWorldGraphForm::Number: {
        const auto number = ParseDecimalNumber(value);
        if (!number) return ReportImproperNumber();
        return field.Set(graph, *number);
      }
      case TWorldGraphForm::Integer: {
        const auto number = Int32Of(value);
        if (!number) return ReportImproperNumber();
        return field.Set(graph, *number);
      }
      case TWorldGraphForm::Boolean:
        return field.Set(graph, Contains(value, "TRUE"));
      case TWorldGraphForm::Colour: {
        // An unknown name keeps the colour there is.
        const std::size_t end = value.find_last_not_of(" \t");
        // Trailing blanks and tabs are trimmed so a padded name still matches. An unknown name is
        // not reported.
        if (const auto color = ColorFromName(std::string_view(value).substr(0, end == std::string::npos ? 0 : end + 1)))
          field.Set(graph, *color);
        return;
      }
      case TWorldGraphForm::Text:
        // Text values are stored upper-cased, as the whole line was.
        return field.Set(graph, value);
    }
  }

  void StoreAlignment() {
    const auto i = IndexBetween(line_, '[', ',');
    const auto j = IndexBetween(line_, ',', ']');
    if (!i || !j || !TPlacementCodes::PairIndex(*i, *j)) {
      messages_.Error(std::string("Improper input line!") + CRLF + "Bad indices in ALIGN!" + CRLF + line_);
      return;
    }
    // Only a single digit is a stretch; anything else would spill into the direction.
    const auto stretch = Int32Of(ValueOf(line_));
    // For example, "Stretch = 12" or a missing number gives stretch 1, while "Stretch = 2" with
    // NORTH-EAST gives code 2 × 10 + 2 = 22.
    const std::int32_t s = stretch && *stretch >= 0 && *stretch <= 9 ? *stretch : 1;
    state_.PlacementCodes.SetCode(*i, *j, Direction() * 10 + s);
  }

  // A line naming no compass point takes the direction every label starts with.
  std::int32_t Direction() const {
    std::int32_t d = PlacementDirection(DefaultPlacementCode);
    // The whole line is searched. "NORTH-EAST" contains both words and gives 2, "SOUTH-WEST" gives
    // 6, and "NORTH" alone gives 3.
    if (Contains(line_, "EAST")) {
      d = 1;
      if (Contains(line_, "NORTH")) d = 2;
      if (Contains(line_, "SOUTH")) d = 8;
    } else if (Contains(line_, "WEST")) {
      d = 5;
      if (Contains(line_, "NORTH")) d = 4;
      if (Contains(line_, "SOUTH")) d = 6;
    } else {
      if (Contains(line_, "NORTH")) d = 3;
      if (Contains(line_, "SOUTH")) d = 7;
    }
    return d;
  }

  const std::string& line_;
  int lineNumber_;
  TProgramState& state_;
  TMessages& messages_;
};

bool IsDrawingExtrasLine(std::string_view line) {
  // Tested on the line as read, before upper-casing, so only these exact spellings go to the
  // drawing-extras reader.
  return Contains(line, "Points[") || Contains(line, "Lines[") || Contains(line, "Labels[");
}

}  // namespace

void StoreTheInputLine(const std::string& line, int lineNumber, TProgramState& state, TMessages& messages) {
  TLineReader(line, lineNumber, state, messages).Store();
}

void ReadProblemLines(const std::vector<std::string>& lines, TProgramState& state, TMessages& messages) {
  int lineNumber = 1;
  for (const auto& line : lines) {
    if (IsDrawingExtrasLine(line)) {
      // Extras lines get the current count without advancing it. For example, a comment, an extras
      // line and then an LP line give the LP line number 2.
      ReadDrawingExtrasLine(line, lineNumber, state.Extras, messages);  // a bad line stops nothing here
      continue;
    }
    StoreTheInputLine(UpperCaseAscii(line), lineNumber, state, messages);
    ++lineNumber;
  }
}

}  // namespace kvo
