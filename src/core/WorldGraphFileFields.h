#pragma once
// The world graph's settings as the problem file keeps them: one entry per key, with the
// form its value takes and how it is taken from and given to the world graph.

#include "graph/WorldGraph.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kvo {

// Number: shortest general form with up to 15 digits. Boolean: "TRUE" or "FALSE".
// Integer: 32-bit decimal. Colour: one of the sixteen standard names. Text: as it is.
enum class TWorldGraphForm { Number, Boolean, Integer, Colour, Text };

using TWorldGraphValue = std::variant<long double, bool, std::int32_t, TColor, std::string>;

struct TWorldGraphField {
  std::string_view Key;  // as written after "WorldGraph.", without " = "
  TWorldGraphForm Form;
  std::function<TWorldGraphValue(const TWorldGraph&)> Get;
  // A value outside the range the setting allows is ignored.
  std::function<void(TWorldGraph&, const TWorldGraphValue&)> Set;
};

// In the order the file is written.
const std::vector<TWorldGraphField>& WorldGraphFields();

// The keys in the order a line is matched against them; the first found wins.
const std::vector<std::string_view>& WorldGraphReadOrder();

// The field of a key as written; none for another key.
const TWorldGraphField* FindWorldGraphField(std::string_view key);

// The name of the standard colour, or of the nearest one for any other colour.
std::string_view NearestColorName(TColor color);

}  // namespace kvo
