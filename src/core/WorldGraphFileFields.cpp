/*
 * Maps each key of the graph settings file to a getter and a setter on TWorldGraph, so reading and
 * writing can walk one table instead of naming every member. Each field pairs its key with a value
 * form and two lambdas that convert between the member and the TWorldGraphValue variant. The table
 * is built once, on first use. A separate list fixes the order in which keys are read, and it
 * differs from the table order. A nearest-colour lookup maps any colour to the closest standard
 * colour name.
 */
#include "core/WorldGraphFileFields.h"

#include <limits>

namespace kvo {
namespace {

using G = TWorldGraph;
using V = TWorldGraphValue;

// This is the generic member field. The getter converts the member to T and wraps it in the
// variant, and the setter takes a T out with std::get, which throws std::bad_variant_access when
// the value holds another alternative.
template <typename T, typename Member>
TWorldGraphField MemberField(std::string_view key, TWorldGraphForm form, Member G::*member) {
  return {key, form, [member](const G& g) -> V { return T(g.*member); },
          [member](G& g, const V& v) { g.*member = std::get<T>(v); }};
}

TWorldGraphField NumberField(std::string_view key, long double G::*member) {
  return MemberField<long double>(key, TWorldGraphForm::Number, member);
}
TWorldGraphField BooleanField(std::string_view key, bool G::*member) {
  return MemberField<bool>(key, TWorldGraphForm::Boolean, member);
}
TWorldGraphField IntegerField(std::string_view key, std::int32_t G::*member) {
  return MemberField<std::int32_t>(key, TWorldGraphForm::Integer, member);
}
TWorldGraphField ColourField(std::string_view key, TColor G::*member) {
  return MemberField<TColor>(key, TWorldGraphForm::Colour, member);
}

// A window edge read from a file also becomes the default the dialog restores.
TWorldGraphField ExtentField(std::string_view key, long double G::*edge, long double G::*defaultEdge) {
  // The setter writes both the current edge and its default in one chained assignment; the getter
  // reads only the current edge.
  return {key, TWorldGraphForm::Number, [edge](const G& g) -> V { return g.*edge; },
          [edge, defaultEdge](G& g, const V& v) { g.*edge = g.*defaultEdge = std::get<long double>(v); }};
}

// A format kind; another number leaves the setting as it was.
TWorldGraphField FormatKindField(std::string_view key, std::int32_t G::*member) {
  return {key, TWorldGraphForm::Integer, [member](const G& g) -> V { return g.*member; },
          [member](G& g, const V& v) {
            const auto kind = std::get<std::int32_t>(v);
            // Values outside FormatGeneral..FormatCurrency are ignored rather than clamped, e.g. a
            // stray 99 keeps the previous format.
            if (kind >= FormatGeneral && kind <= FormatCurrency) g.*member = kind;
          }};
}

TWorldGraphField PenColourField(std::string_view key, TPen G::*pen) {
  // Only the pen's colour goes through this field; its width has a separate key, so each pen takes
  // two entries.
  return {key, TWorldGraphForm::Colour, [pen](const G& g) -> V { return (g.*pen).Color; },
          [pen](G& g, const V& v) { (g.*pen).Color = std::get<TColor>(v); }};
}

TWorldGraphField PenWidthField(std::string_view key, TPen G::*pen) {
  // Brace initialisation rejects a narrowing conversion at compile time, so the width type must
  // convert to std::int32_t without loss.
  return {key, TWorldGraphForm::Integer, [pen](const G& g) -> V { return std::int32_t{(g.*pen).Width}; },
          [pen](G& g, const V& v) { (g.*pen).Width = std::get<std::int32_t>(v); }};
}

TWorldGraphField FontStyleField(std::string_view key, bool TFont::*style) {
  // All the font style keys address members of the graph's single GraphFont, chosen by the TFont
  // member pointer.
  return {key, TWorldGraphForm::Boolean, [style](const G& g) -> V { return g.GraphFont.*style; },
          [style](G& g, const V& v) { g.GraphFont.*style = std::get<bool>(v); }};
}

std::vector<TWorldGraphField> BuildFields() {
  using F = TWorldGraphForm;
  // Keys are matched exactly, spaces and dots included, and FindWorldGraphField returns the first
  // match, so each key must appear once.
  return {
      ExtentField("WorldXMinimum", &G::WorldXMinimum, &G::DefaultXMinimum),
      ExtentField("WorldXMaximum", &G::WorldXMaximum, &G::DefaultXMaximum),
      ExtentField("WorldYMinimum", &G::WorldYMinimum, &G::DefaultYMinimum),
      ExtentField("WorldYMaximum", &G::WorldYMaximum, &G::DefaultYMaximum),
      NumberField("WorldOriginX", &G::WorldOriginX),
      NumberField("WorldOriginY", &G::WorldOriginY),
      NumberField("WorldXScale", &G::WorldXScale),
      NumberField("WorldYScale", &G::WorldYScale),
      BooleanField("PrintXScaleValues", &G::PrintXScaleValues),
      BooleanField("PrintYScaleValues", &G::PrintYScaleValues),
      BooleanField("ZeroBasedScales", &G::ZeroBasedScales),
      BooleanField("ZeroBasedGrid", &G::ZeroBasedGrid),
      NumberField("HorizontalGridSpacing", &G::HorizontalGridSpacing),
      NumberField("VerticalGridSpacing", &G::VerticalGridSpacing),
      {"GridIndex", F::Integer, [](const G& g) -> V { return std::int32_t{g.GetGridIndex()}; },
       [](G& g, const V& v) { g.SetGridIndex(std::get<std::int32_t>(v)); }},
      BooleanField("TrueAspect", &G::TrueAspect),
      IntegerField("BorderThickness", &G::BorderThickness),
      ColourField("BackgroundColor", &G::BackgroundColor),
      ColourField("FeasibleInteriorColor", &G::FeasibleInteriorColor),
      ColourField("LineBorderColor", &G::LineBorderColor),
      ColourField("LineLabelColor", &G::LineLabelColor),
      BooleanField("ConnectedCurve", &G::ConnectedCurve),
      IntegerField("SignificantDigits", &G::SignificantDigits),
      IntegerField("DecimalPlaces", &G::DecimalPlaces),
      FormatKindField("Numeric Format", &G::NumericFormat),
      IntegerField("Scale SignificantDigits", &G::ScaleSignificantDigits),
      IntegerField("Scale DecimalPlaces", &G::ScaleDecimalPlaces),
      FormatKindField("Scale Numeric Format", &G::ScaleNumericFormat),
      BooleanField("PrintXYExtentValues", &G::PrintXYExtentValues),
      PenColourField("CurvePen.PenColor", &G::CurvePen),
      PenWidthField("CurvePen.PenWidth", &G::CurvePen),
      PenColourField("XYAxesPen.PenColor", &G::XYAxesPen),
      PenWidthField("XYAxesPen.PenWidth", &G::XYAxesPen),
      PenColourField("HorzVertGridPen.PenColor", &G::HorzVertGridPen),
      PenWidthField("HorzVertGridPen.PenWidth", &G::HorzVertGridPen),
      {"Feasible Brush Style", F::Integer,
       [](const G& g) -> V { return static_cast<std::int32_t>(g.FeasibleBrushStyle); },
       [](G& g, const V& v) {
         const auto style = std::get<std::int32_t>(v);
         // The brush style travels as an integer and is accepted only within Solid..DiagonalCross,
         // so an out-of-range number keeps the current style instead of making an invalid enum
         // value.
         if (style >= static_cast<int>(TBrushStyle::Solid) && style <= static_cast<int>(TBrushStyle::DiagonalCross))
           g.FeasibleBrushStyle = static_cast<TBrushStyle>(style);
       }},
      {"Font Name", F::Text, [](const G& g) -> V { return g.GraphFont.Name; },
       [](G& g, const V& v) { g.GraphFont.Name = std::get<std::string>(v); }},
      {"Font Point Size", F::Integer, [](const G& g) -> V { return std::int32_t{g.GraphFont.PointSize}; },
       [](G& g, const V& v) { g.GraphFont.PointSize = std::get<std::int32_t>(v); }},
      {"Font Color", F::Colour, [](const G& g) -> V { return g.GraphFont.Color; },
       [](G& g, const V& v) { g.GraphFont.Color = std::get<TColor>(v); }},
      FontStyleField("Font Bold Style", &TFont::Bold),
      FontStyleField("Font Italic Style", &TFont::Italic),
      FontStyleField("Font Underline Style", &TFont::Underline),
  };
}

}  // namespace

const std::vector<TWorldGraphField>& WorldGraphFields() {
  // The function-local static is built on the first call only, and the references and pointers
  // handed out from it stay valid for the rest of the program.
  static const std::vector<TWorldGraphField> fields = BuildFields();
  return fields;
}

const std::vector<std::string_view>& WorldGraphReadOrder() {
  // The read order differs from the table order: here the zero-based flags come before the
  // print-scale flags. Every key listed here also appears in the table.
  static const std::vector<std::string_view> order{
      "WorldXMinimum", "WorldXMaximum", "WorldYMinimum", "WorldYMaximum", "WorldOriginX", "WorldOriginY",
      "WorldXScale", "WorldYScale", "ZeroBasedScales", "ZeroBasedGrid", "PrintXScaleValues", "PrintYScaleValues",
      "HorizontalGridSpacing", "VerticalGridSpacing", "GridIndex", "TrueAspect", "BorderThickness",
      "BackgroundColor", "FeasibleInteriorColor", "LineBorderColor", "LineLabelColor", "ConnectedCurve",
      "SignificantDigits", "DecimalPlaces", "Numeric Format", "Scale SignificantDigits", "Scale DecimalPlaces",
      "Scale Numeric Format", "PrintXYExtentValues", "CurvePen.PenColor", "CurvePen.PenWidth",
      "XYAxesPen.PenColor", "XYAxesPen.PenWidth", "HorzVertGridPen.PenColor", "HorzVertGridPen.PenWidth",
      "Feasible Brush Style", "Font Name", "Font Point Size", "Font Color", "Font Bold Style",
      "Font Italic Style", "Font Underline Style"};
  return order;
}

const TWorldGraphField* FindWorldGraphField(std::string_view key) {
  // This is a linear search with exact, case-sensitive comparison; an unknown key gives nullptr.
  for (const auto& field : WorldGraphFields())
    if (field.Key == key) return &field;
  return nullptr;
}

std::string_view NearestColorName(TColor color) {
  // The first standard colour is the starting answer, and the strict comparison below keeps the
  // earlier entry on ties.
  std::string_view nearest = StandardColors.front().Name;
  long best = std::numeric_limits<long>::max();
  for (const auto& entry : StandardColors) {
    const long dr = static_cast<long>(RedOf(color)) - static_cast<long>(RedOf(entry.Color));
    const long dg = static_cast<long>(GreenOf(color)) - static_cast<long>(GreenOf(entry.Color));
    const long db = static_cast<long>(BlueOf(color)) - static_cast<long>(BlueOf(entry.Color));
    // This is the squared Euclidean distance over the red, green and blue parts, e.g. (255,0,0)
    // against an entry (200,0,0) gives 55² = 3025. No square root is needed because only the order
    // matters.
    const long distance = dr * dr + dg * dg + db * db;
    // The comma operator performs both assignments whenever a closer entry is found.
    if (distance < best) best = distance, nearest = entry.Name;
  }
  return nearest;
}

}  // namespace kvo
