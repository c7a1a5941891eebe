#pragma once
// One node of a parsed formula; each node owns its children.

#include "expr/FunctionNames.h"

#include <cstdint>
#include <memory>

namespace kvo {

enum class TNodeKind : std::uint8_t {
  Add, Subtract, Multiply, Divide, Power,  // First and Second: left and right operand
  Negate,                                  // First
  Function,                                // First, Second, Third as the function's arity asks
  Number,                                  // ConstantValue
  Variable,
  MemorySymbol,
};

struct ExpressionNode {
  explicit ExpressionNode(TNodeKind kind) : NodeKind(kind) {}

  TNodeKind NodeKind;
  TFunctionId Function = TFunctionId::Abs;  // Function nodes only
  std::unique_ptr<ExpressionNode> First;
  std::unique_ptr<ExpressionNode> Second;
  std::unique_ptr<ExpressionNode> Third;
  long double ConstantValue = 0.0L;
  // Nodes on the longest path down to a leaf, this one included. The parser bounds
  // it, which bounds the recursion of evaluation and of releasing the tree.
  int Height = 1;
};

}  // namespace kvo
