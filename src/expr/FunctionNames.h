#pragma once
// The fixed library of named functions: names, arities and the display forms that
// parser messages quote.

#include <cstdint>
#include <string_view>

namespace kvo {

// Unary functions first, then binary, then ternary, each group in alphabetical order.
enum class TFunctionId : std::uint8_t {
  Abs, ArcCos, ArcCosh, ArcCot, ArcCoth, ArcCsc, ArcCsch, ArcSec, ArcSech, ArcSin, ArcSinh,
  ArcTan, ArcTanh, Ceil, Cos, Cosh, Cot, Coth, Csc, Csch, Even, Fact, Floor, Frac, Int, Ln,
  Log, Odd, Parity, Sec, Sech, Sign, Sin, Sinh, Sqr, Sqrt, Tan, Tanh,
  BinCoef, Digit, Eq, Gcf, Gt, Gte, Lcm, LogB, Lt, Lte, Max, Min, Mod, Neq, Quotient,
  RandomG, RandomU, Root, Round,
  Bet, Bete, Bt, Bte,
};

inline constexpr int FunctionCount = 61;

struct TFunctionInfo {
  std::string_view Name;         // upper case, as written in formulas
  int Arity;                     // 1, 2 or 3
  std::string_view DisplayForm;  // the form messages quote, e.g. "BinCoef(a,b)"; the name for unary ones
};

const TFunctionInfo& FunctionInfo(TFunctionId id);

}  // namespace kvo
