/*
 * Writes every field of every point, line and label as its own line, e.g. "Points[3].X = 1.5". It
 * reads such lines back one at a time: the prefix picks the kind of item, the digits after it pick
 * the index, and the key before "=" picks the field. Writer and reader share tables of member
 * pointers. The field's type decides how a value is formatted on writing and converted on reading.
 */
#include "extras/DrawingExtrasLines.h"

#include "expr/NumberText.h"
#include "extras/TextEncoding.h"
#include "extras/TextFile.h"
#include "graph/NumberFormat.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>

namespace kvo {
namespace {

constexpr std::string_view PointsPrefix = "Points[";
constexpr std::string_view LinesPrefix = "Lines[";
constexpr std::string_view LabelsPrefix = "Labels[";
// The length passed to LeadingCharacters for the text after "=".
constexpr std::size_t MaxValueCharacters = 999;

// One key of an item and the field it names. Colours are told from other integers by
// their 64-bit type.
template <typename Item>
struct TField {
  std::string_view Key;
  // A pointer to the item's member. Its alternative decides both formatting and parsing.
  std::variant<bool Item::*, std::int32_t Item::*, TExtraColor Item::*, long double Item::*, std::string Item::*>
      Member;
};

using TPointField = TField<TExtraPoint>;
using TLineField = TField<TExtraLine>;
using TLabelField = TField<TExtraLabel>;

constexpr std::array<TPointField, 8> PointFields{{
    {"Active", &TExtraPoint::Active},
    {"X", &TExtraPoint::X},
    {"Y", &TExtraPoint::Y},
    {"EdgeColor", &TExtraPoint::EdgeColor},
    {"FillColor", &TExtraPoint::FillColor},
    {"PixelSize", &TExtraPoint::PixelSize},
    {"EdgeSize", &TExtraPoint::EdgeSize},
    {"ShapeIndex", &TExtraPoint::ShapeIndex},
}};

// The order the keys are written in for each line item.
constexpr std::array<TLineField, 10> LineFieldsWritten{{
    {"Active", &TExtraLine::Active},
    {"X1", &TExtraLine::X1},
    {"Y1", &TExtraLine::Y1},
    {"X2", &TExtraLine::X2},
    {"Y2", &TExtraLine::Y2},
    {"Color", &TExtraLine::Color},
    {"ArrowStart", &TExtraLine::ArrowStart},
    {"ArrowEnd", &TExtraLine::ArrowEnd},
    {"Thickness", &TExtraLine::Thickness},
    {"StyleIndex", &TExtraLine::StyleIndex},
}};

// Keys are searched in this order; the first found wins.
constexpr std::array<TLineField, 10> LineFieldsRead{{
    {"Active", &TExtraLine::Active},
    {"X1", &TExtraLine::X1},
    {"Y1", &TExtraLine::Y1},
    {"X2", &TExtraLine::X2},
    {"Y2", &TExtraLine::Y2},
    {"ArrowStart", &TExtraLine::ArrowStart},
    {"ArrowEnd", &TExtraLine::ArrowEnd},
    {"Color", &TExtraLine::Color},
    {"Thickness", &TExtraLine::Thickness},
    {"StyleIndex", &TExtraLine::StyleIndex},
}};

constexpr std::array<TLabelField, 12> LabelFields{{
    {"Active", &TExtraLabel::Active},
    {"X", &TExtraLabel::X},
    {"Y", &TExtraLabel::Y},
    {"RotationAngle", &TExtraLabel::RotationAngle},
    {"FontName", &TExtraLabel::FontName},
    {"FontPointSize", &TExtraLabel::FontPointSize},
    {"FontColor", &TExtraLabel::FontColor},
    {"BackgroundColor", &TExtraLabel::BackgroundColor},
    {"FontBold", &TExtraLabel::FontBold},
    {"FontItalic", &TExtraLabel::FontItalic},
    {"FontUnderline", &TExtraLabel::FontUnderline},
    {"TextMessage", &TExtraLabel::TextMessage},
}};

// Bools become TRUE/FALSE and long doubles go through FloatToStr. Strings go through
// WithoutLineBreaks. Integers and colours are written in decimal, so ExtraWhite becomes 16777215.
template <typename Item>
std::string ValueText(const Item& item, const TField<Item>& field) {
  return std::visit(
      [&item](auto member) -> std::string {
        const auto& value = item.*member;
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, bool>)
          return value ? "TRUE" : "FALSE";
        else if constexpr (std::is_same_v<Value, long double>)
          return FloatToStr(value);
        else if constexpr (std::is_same_v<Value, std::string>)
          return WithoutLineBreaks(value);
        else
          return std::to_string(value);
      },
      field.Member);
}

template <typename Item, std::size_t N>
void WriteItems(const OneBased<Item, ExtraItemCount>& items, std::string_view prefix,
                const std::array<TField<Item>, N>& fields, std::vector<std::string>& lines) {
  // Writes all 20 items whether active or not: 20×8 point lines, 20×10 line lines and 20×12 label
  // lines, 600 in all.
  for (int i = 1; i <= ExtraItemCount; ++i)
    for (const auto& field : fields)
      lines.push_back(std::string(prefix) + std::to_string(i) + "]." + std::string(field.Key) + " = " +
                      ValueText(items[i], field));
}

// Title, line number and the line's own text, separated by CRLF.
std::string LineMessage(const char* title, int lineNumber, const std::string& line) {
  return std::string(title) + CRLF + "Line #" + std::to_string(lineNumber) + CRLF + line;
}

// Refuses a missing value and anything outside 32 bits, e.g. 3000000000.
std::optional<std::int32_t> ToInt32(std::optional<std::int64_t> value) {
  if (!value || *value < std::numeric_limits<std::int32_t>::min() || *value > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(*value);
}

// Stores the value into the field; false when it is not the number the field needs.
template <typename Item>
bool StoreValue(Item& item, const TField<Item>& field, const std::string& value) {
  return std::visit(
      [&item, &value](auto member) -> bool {
        auto& target = item.*member;
        using Value = std::decay_t<decltype(target)>;
        if constexpr (std::is_same_v<Value, bool>) {
          // True whenever "TRUE" appears anywhere in the value. Lower-case "true" reads as false.
          target = value.find("TRUE") != std::string::npos;
        } else if constexpr (std::is_same_v<Value, std::string>) {
          target = value;
        } else if constexpr (std::is_same_v<Value, long double>) {
          const auto number = ParseDecimalNumber(value);
          if (!number) return false;
          target = *number;
        } else {
          // Integers and colours alike are read as 32-bit integers; a colour keeps the sign.
          const auto number = ToInt32(ParseInteger(value));
          if (!number) return false;
          target = *number;
        }
        return true;
      },
      field.Member);
}

// The index right after the prefix: a run of digits, none counting as 0.
int ItemIndex(std::string_view rest) {
  // E.g. "12].X" gives 12. "].X" gives 0 and is rejected. "25" is capped at 21 as soon as it
  // passes 20, which also keeps a long run of digits from overflowing.
  int index = 0;
  for (const char c : rest) {
    if (c < '0' || c > '9') break;
    index = index * 10 + (c - '0');
    if (index > ExtraItemCount) return ExtraItemCount + 1;  // out of range whatever follows
  }
  return index;
}

struct TLineParts {
  std::string_view Key;  // the part before the first "=", where the key is searched
  std::string Value;     // after the first "=", leading blanks removed
};

// Without "=" the whole line is the key and the value is empty. Only leading blanks are removed:
// "TextMessage =  Hi " gives "Hi ".
TLineParts SplitLine(std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return {line, {}};
  std::string_view value = LeadingCharacters(line.substr(equals + 1), MaxValueCharacters);
  while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  return {line.substr(0, equals), std::string(value)};
}

enum class TReadOutcome { Stored, UnknownKey, BadNumber };

// Reads the line into item `index`, which changes only when the value is stored. The
// key is looked for only before the "=", so a label text that happens to contain "].X"
// or the like is never taken for a key. An Active value of true switches the extras on.
template <typename Item, std::size_t N>
TReadOutcome ReadItem(TDrawingExtras& extras, OneBased<Item, ExtraItemCount>& items, int index,
                      const std::array<TField<Item>, N>& fields, const TLineParts& parts) {
  for (const auto& field : fields) {
    // The key is matched as a substring after "].", so the first table key whose "]."+key appears
    // wins.
    if (parts.Key.find("]." + std::string(field.Key)) == std::string_view::npos) continue;
    // Works on a copy so that a bad number leaves the stored item untouched.
    Item item = items[index];
    if (!StoreValue(item, field, parts.Value)) return TReadOutcome::BadNumber;
    items[index] = item;
    // Only a true Active value touches the switch, so reading never turns the extras off.
    if (field.Key == "Active" && item.Active) extras.ExtrasEnabled = true;
    return TReadOutcome::Stored;
  }
  return TReadOutcome::UnknownKey;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

// Appends to `lines`. ExtrasEnabled itself is not written.
void WriteDrawingExtras(const TDrawingExtras& extras, std::vector<std::string>& lines) {
  WriteItems(extras.ExtraPoints, PointsPrefix, PointFields, lines);
  WriteItems(extras.ExtraLines, LinesPrefix, LineFieldsWritten, lines);
  WriteItems(extras.ExtraLabels, LabelsPrefix, LabelFields, lines);
}

// Returns true when the line was bad and has been reported, and false for a comment line or a
// stored value.
bool ReadDrawingExtrasLine(const std::string& line, int lineNumber, TDrawingExtras& extras, TMessages& messages) {
  if (StartsWith(line, "Comment")) return false;

  std::string_view prefix;
  if (StartsWith(line, PointsPrefix))
    prefix = PointsPrefix;
  else if (StartsWith(line, LinesPrefix))
    prefix = LinesPrefix;
  else if (StartsWith(line, LabelsPrefix))
    prefix = LabelsPrefix;
  else {
    messages.Error(LineMessage("Improper File Line", lineNumber, line));
    return true;
  }

  // The index is read right after the prefix, before the line is split at "=".
  const int index = ItemIndex(std::string_view(line).substr(prefix.size()));
  if (index < 1 || index > ExtraItemCount) {
    messages.Error(LineMessage("Improper Index Number", lineNumber, line));
    return true;
  }

  const TLineParts parts = SplitLine(line);
  TReadOutcome outcome;
  // Lines are read with LineFieldsRead, not the order used for writing.
  if (prefix == PointsPrefix)
    outcome = ReadItem(extras, extras.ExtraPoints, index, PointFields, parts);
  else if (prefix == LinesPrefix)
    outcome = ReadItem(extras, extras.ExtraLines, index, LineFieldsRead, parts);
  else
    outcome = ReadItem(extras, extras.ExtraLabels, index, LabelFields, parts);

  switch (outcome) {
    case TReadOutcome::UnknownKey:
      messages.Error(LineMessage("Improper File Line", lineNumber, line));
      return true;
    case TReadOutcome::BadNumber:
      messages.Error(LineMessage("Improper Number", lineNumber, line));
      return true;
    case TReadOutcome::Stored:
      break;
  }
  return false;
}

}  // namespace kvo
