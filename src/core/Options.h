#pragma once
// The Options menu's check marks and the expression texts that the problem reads at
// each recompute or drawing. The application owns one; tests make their own.

#include <string>

namespace kvo {

struct TOptions {
  bool AutoLowerBounds = true;
  bool AutoUpperBounds = false;
  bool RemoveRedundant = false;
  bool ShowIntersections = true;
  bool ShadeFeasible = true;
  bool LineDefinitionIntegers = true;
  bool LabelLines = true;
  bool GraphObjectiveManually = false;

  std::string LowerXBoundText = "0.0";
  std::string LowerYBoundText = "0.0";
  std::string UpperXBoundText = "1000000.0";
  std::string UpperYBoundText = "1000000.0";
  std::string ObjectiveInterceptText;
};

}  // namespace kvo
