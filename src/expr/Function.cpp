/*
 * Parses a formula into a tree once, in the constructor, and then walks that tree recursively on
 * each Evaluate call, after checking the variable against the domain. Failures from the operators,
 * the power rule and the function library all pass through RecordFailure into EvalError,
 * ErrorMessage and ErrorDetail. While EvalError is set, every subtree returns 0 without being
 * visited, so EvalError acts as the walk's stop flag.
 */
#include "expr/Function.h"

#include "expr/FunctionLibrary.h"
#include "expr/PowerRule.h"
#include "graph/NumberFormat.h"

#include <cmath>

namespace kvo {

namespace {

// How an operation is written in the description of an overflow.
std::string FormOf(const ExpressionNode& node) {
  // Unary functions print as their name followed by (X), for example COSH(X). Binary and ternary
  // ones quote their display form, for example BinCoef(a,b). Negation, numbers, variables and
  // memory symbols fall back to X.
  switch (node.NodeKind) {
    case TNodeKind::Add: return "X+Y";
    case TNodeKind::Subtract: return "X-Y";
    case TNodeKind::Multiply: return "X*Y";
    case TNodeKind::Divide: return "Y/X";
    case TNodeKind::Power: return "X^Y";
    case TNodeKind::Function: {
      const TFunctionInfo& info = FunctionInfo(node.Function);
      return info.Arity == 1 ? std::string(info.Name) + "(X)" : std::string(info.DisplayForm);
    }
    default: return "X";
  }
}

}  // namespace

// Only a pointer to the generator is kept, so the generator must outlive this object. RANDOMG and
// RANDOMU draw from it on every evaluation.
TFunction::TFunction(std::string_view text, TVariableSet variables, TRandomGenerator& random) : Random(&random) {
  Parse(text, variables);
}

void TFunction::SetDomain(bool lowClosed, bool highClosed, long double low, long double high) {
  DomainLowClosed = lowClosed;
  DomainHighClosed = highClosed;
  DomainLow = low;
  DomainHigh = high;
}

void TFunction::CheckDomain(long double x) {
  VariableValue = x;
  // With the default closed domain [-100, 100], x = 100 is inside; with DomainHighClosed false,
  // the same x is outside.
  const bool aboveLow = DomainLowClosed ? x >= DomainLow : x > DomainLow;
  const bool belowHigh = DomainHighClosed ? x <= DomainHigh : x < DomainHigh;
  InDomain = aboveLow && belowHigh;
}

void TFunction::Evaluate(long double x) {
  // EvalError first copies ParseError, so a formula that failed to parse fails on every call.
  // ErrorMessage keeps the parse message.
  EvalError = ParseError;
  if (ParseError) {
    ErrorDetail = "Parsing Error: invalid expression.";
    return;
  }
  CheckDomain(x);
  if (!InDomain) {
    EvalError = true;
    ErrorMessage = "Out of Current Domain Interval";
    ErrorDetail = "Invalid Domain Value = " + FloatToStr(x);
    return;
  }
  // These are cleared before the walk because EvaluateTree treats a set EvalError as "return 0". A
  // failure left over from an earlier call would otherwise zero this one.
  EvalError = false;
  ErrorMessage.clear();
  ErrorDetail.clear();
  ResultValue = EvaluateTree(Root.get());
}

void TFunction::RecordFailure(std::string description, std::string detail) {
  EvalError = true;
  ErrorMessage = std::move(description);
  ErrorDetail = std::move(detail);
}

// After a failure every node's value is 0 and no further operand is evaluated, but a
// node still applies its own rule to the values it holds, so an enclosing failure
// replaces the texts of the one beneath it.
long double TFunction::EvaluateTree(const ExpressionNode* node) {
  if (EvalError || !node) return 0.0L;
  long double value = 0.0L;
  switch (node->NodeKind) {
    case TNodeKind::Number: value = node->ConstantValue; break;
    case TNodeKind::Variable: value = VariableValue; break;
    case TNodeKind::MemorySymbol: value = 0.0L; break;
    case TNodeKind::Add: {
      const long double a = EvaluateTree(node->First.get());
      value = a + EvaluateTree(node->Second.get());
      break;
    }
    case TNodeKind::Subtract: {
      const long double a = EvaluateTree(node->First.get());
      value = a - EvaluateTree(node->Second.get());
      break;
    }
    case TNodeKind::Multiply: {
      const long double a = EvaluateTree(node->First.get());
      // When the left operand is 0, the right operand is never evaluated, so any failure inside it
      // cannot happen: 0*(1/0) yields 0.
      value = a == 0.0L ? 0.0L : a * EvaluateTree(node->Second.get());
      break;
    }
    case TNodeKind::Divide: {
      // The divisor is evaluated before the dividend, so a failure inside the divisor leaves the
      // dividend unvisited. The detail names the divisor X, to match the form Y/X.
      const long double divisor = EvaluateTree(node->Second.get());
      const long double dividend = EvaluateTree(node->First.get());
      if (divisor == 0.0L)
        RecordFailure("division in the form  Y/X.", DetailX(divisor));
      else
        value = dividend / divisor;
      break;
    }
    case TNodeKind::Power: {
      const long double a = EvaluateTree(node->First.get());
      const long double b = EvaluateTree(node->Second.get());
      if (!PowerValue(a, b, value))
        RecordFailure("a power in the form X^Y.", DetailX(a) + " and Y=" + FloatToStr(b) + " ");
      break;
    }
    case TNodeKind::Negate: value = -EvaluateTree(node->First.get()); break;
    case TNodeKind::Function: value = EvaluateFunction(*node); break;
  }
  if (!EvalError && !std::isfinite(value))
    RecordFailure("Result too large in the form " + FormOf(*node) + ".", "Result too large for the number range.");
  // The result is 0 whenever a failure was recorded here or below, so no partial value reaches the
  // caller.
  return EvalError ? 0.0L : value;
}

long double TFunction::EvaluateFunction(const ExpressionNode& node) {
  const int arity = FunctionInfo(node.Function).Arity;
  // Arguments are evaluated left to right, all before the function is applied, and only as many as
  // the arity asks for. The library reports into a local failure, which is moved into the fields
  // below.
  const long double a = EvaluateTree(node.First.get());
  const long double b = arity >= 2 ? EvaluateTree(node.Second.get()) : 0.0L;
  const long double c = arity >= 3 ? EvaluateTree(node.Third.get()) : 0.0L;
  std::optional<TEvalFailure> failure;
  long double value = 0.0L;
  if (arity == 1)
    value = ApplyUnaryFunction(node.Function, a, failure);
  else if (arity == 2)
    value = ApplyBinaryFunction(node.Function, a, b, *Random, failure);
  else
    value = ApplyTernaryFunction(node.Function, a, b, c);
  if (failure) RecordFailure(std::move(failure->Description), std::move(failure->Detail));
  return value;
}

}  // namespace kvo
