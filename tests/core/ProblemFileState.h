/*
 * Walks two program states group by group and records a label for each group that differs, so an
 * empty result means every compared part agrees. Parts are checked in a fixed order: constraints,
 * objective and its two directions, world graph fields, extent, font, pens, placement codes, then
 * extras. Listed joins the labels into one string for a failure message.
 */
#pragma once
// What a problem file keeps of the program state, compared part by part so that a
// failing test names the part that differs.

#include "core/PlacementCodes.h"
#include "core/ProgramState.h"
#include "core/WorldGraphFileFields.h"

#include <string>
#include <vector>

namespace kvo::test {

inline std::vector<std::string> FileStateDifferences(const TProgramState& a, const TProgramState& b) {
  std::vector<std::string> differences;
  // check records the label only on a mismatch, so the labels come out in the order the checks run
  // below.
  const auto check = [&differences](bool same, const std::string& what) {
    if (!same) differences.push_back(what);
  };
  // Constraints are compared from index 1 to LineCount inclusive, so index 0 is never looked at.
  for (int n = 1; n <= LineCount; ++n)
    check(a.Problem.Constraints[n] == b.Problem.Constraints[n], "constraint " + std::to_string(n));
  check(a.Problem.ObjectiveFunction == b.Problem.ObjectiveFunction, "objective");
  check(a.Problem.Maximize == b.Problem.Maximize, "Maximize");
  check(a.Problem.Minimize == b.Problem.Minimize, "Minimize");

  const TWorldGraph& g = a.Problem.WorldGraph;
  const TWorldGraph& h = b.Problem.WorldGraph;
  // Each field that WorldGraphFields lists is compared through its getter and named by its file
  // key; the extent, font and pens are checked on their own below.
  for (const auto& field : WorldGraphFields())
    check(field.Get(g) == field.Get(h), "WorldGraph." + std::string(field.Key));
  check(g.DefaultXMinimum == h.DefaultXMinimum && g.DefaultXMaximum == h.DefaultXMaximum &&
            g.DefaultYMinimum == h.DefaultYMinimum && g.DefaultYMaximum == h.DefaultYMaximum,
        "default extent");
  check(g.GraphFont == h.GraphFont, "graph font");
  check(g.CurvePen == h.CurvePen && g.XYAxesPen == h.XYAxesPen && g.HorzVertGridPen == h.HorzVertGridPen, "pens");

  // Only pairs with i < j are compared, so each unordered pair of lines is checked once and
  // Code(j, i) is never asked for.
  for (int i = 1; i <= LineCount; ++i)
    for (int j = i + 1; j <= LineCount; ++j)
      check(a.PlacementCodes.Code(i, j) == b.PlacementCodes.Code(i, j),
            "placement (" + std::to_string(i) + "," + std::to_string(j) + ")");

  // Extras run from 1 to ExtraItemCount inclusive, and each index checks a point, a line and a
  // label.
  for (int i = 1; i <= ExtraItemCount; ++i) {
    check(a.Extras.ExtraPoints[i] == b.Extras.ExtraPoints[i], "extra point " + std::to_string(i));
    check(a.Extras.ExtraLines[i] == b.Extras.ExtraLines[i], "extra line " + std::to_string(i));
    check(a.Extras.ExtraLabels[i] == b.Extras.ExtraLabels[i], "extra label " + std::to_string(i));
  }
  check(a.Extras.ExtrasEnabled == b.Extras.ExtrasEnabled, "ExtrasEnabled");
  return differences;
}

// The differences joined for a failure message.
inline std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  // Every item ends in "; ", so the text keeps a trailing separator, and an empty list gives an
  // empty string.
  for (const auto& item : items) text += item + "; ";
  return text;
}

}  // namespace kvo::test
