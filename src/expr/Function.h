#pragma once
// A formula of the program: parsed once into a tree, evaluated at any value of its
// variable. Failures are recorded in the fields below, never thrown.
//
// Failure reports beyond the function table's own domain rules:
//  - Formulas nested more than MaxNestingDepth levels (parentheses, signs, function
//    calls) or whose tree is more than MaxTreeHeight nodes deep fail to parse with
//    "Expression is too long or nested too deeply.".
//  - A result beyond the long double range (COSH(20000), 1E4000*1E4000, FACT of a
//    large whole number is refused by its own rule) fails with the description
//    "Result too large in the form " + the operation's form + "." (for example
//    "Result too large in the form X*Y." or "Result too large in the form COSH(X).")
//    and the detail "Result too large for the number range.".
//  - EVEN, ODD and PARITY of a value whose whole part lies outside the 64-bit integer
//    range fail with "parity beyond the integer range, in the form EVEN(X)." (the
//    function's name) and the detail " X=" value " is beyond the 64-bit integer range.".
//  - LCM(0,0) fails with "LCM(a,b) of zero and zero." and the detail "LCM(0,0) is undefined.".
// So a successful evaluation always yields a finite number.

#include "expr/ExpressionNode.h"
#include "expr/RandomGenerator.h"
#include "expr/VariableSet.h"

#include <memory>
#include <string>
#include <string_view>

namespace kvo {

inline constexpr int MaxNestingDepth = 200;
inline constexpr int MaxTreeHeight = 1000;

class TFunction {
 public:
  // Upper-cases and parses the text; the domain is [-100, 100]. Never fails: read ParseError.
  TFunction(std::string_view text, TVariableSet variables, TRandomGenerator& random);

  // On success replaces the tree, ExpressionText and VariableSet; on failure keeps
  // them and sets ParseError and ErrorMessage.
  void Parse(std::string_view text, TVariableSet variables);

  void SetDomain(bool lowClosed, bool highClosed, long double low, long double high);
  // Stores x as VariableValue and sets InDomain.
  void CheckDomain(long double x);
  // Sets EvalError, and ResultValue or ErrorMessage and ErrorDetail.
  void Evaluate(long double x);

  // Parsing.
  std::string ExpressionText;  // normalised text of the last successful parse
  TVariableSet VariableSet;
  std::unique_ptr<ExpressionNode> Root;
  bool ParseError = false;
  std::string ErrorMessage;  // the parse message, or the description of a failed evaluation

  // Domain and evaluation.
  long double DomainLow = -100.0L;
  long double DomainHigh = 100.0L;
  bool DomainLowClosed = true;
  bool DomainHighClosed = true;
  bool InDomain = false;
  long double VariableValue = 0.0L;
  bool EvalError = false;
  std::string ErrorDetail;  // the values involved, or a complete message
  long double ResultValue = 0.0L;

 private:
  long double EvaluateTree(const ExpressionNode* node);
  long double EvaluateFunction(const ExpressionNode& node);
  void RecordFailure(std::string description, std::string detail);

  TRandomGenerator* Random;
};

}  // namespace kvo
