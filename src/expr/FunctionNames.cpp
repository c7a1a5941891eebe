/*
 * Holds the name, arity and display form of each library function in a table indexed directly by
 * TFunctionId. Because FunctionInfo uses the enum's numeric value as the position, the table rows
 * must stay in exactly the enum's order; inserting a function in one place and not the other
 * shifts every later entry.
 */
#include "expr/FunctionNames.h"

#include <array>

namespace kvo {

namespace {

// Unary rows use the name as their display form. Binary and ternary rows give the argument pattern
// that parser messages quote.
constexpr std::array<TFunctionInfo, FunctionCount> Functions{{
    {"ABS", 1, "ABS"},
    {"ARCCOS", 1, "ARCCOS"},
    {"ARCCOSH", 1, "ARCCOSH"},
    {"ARCCOT", 1, "ARCCOT"},
    {"ARCCOTH", 1, "ARCCOTH"},
    {"ARCCSC", 1, "ARCCSC"},
    {"ARCCSCH", 1, "ARCCSCH"},
    {"ARCSEC", 1, "ARCSEC"},
    {"ARCSECH", 1, "ARCSECH"},
    {"ARCSIN", 1, "ARCSIN"},
    {"ARCSINH", 1, "ARCSINH"},
    {"ARCTAN", 1, "ARCTAN"},
    {"ARCTANH", 1, "ARCTANH"},
    {"CEIL", 1, "CEIL"},
    {"COS", 1, "COS"},
    {"COSH", 1, "COSH"},
    {"COT", 1, "COT"},
    {"COTH", 1, "COTH"},
    {"CSC", 1, "CSC"},
    {"CSCH", 1, "CSCH"},
    {"EVEN", 1, "EVEN"},
    {"FACT", 1, "FACT"},
    {"FLOOR", 1, "FLOOR"},
    {"FRAC", 1, "FRAC"},
    {"INT", 1, "INT"},
    {"LN", 1, "LN"},
    {"LOG", 1, "LOG"},
    {"ODD", 1, "ODD"},
    {"PARITY", 1, "PARITY"},
    {"SEC", 1, "SEC"},
    {"SECH", 1, "SECH"},
    {"SIGN", 1, "SIGN"},
    {"SIN", 1, "SIN"},
    {"SINH", 1, "SINH"},
    {"SQR", 1, "SQR"},
    {"SQRT", 1, "SQRT"},
    {"TAN", 1, "TAN"},
    {"TANH", 1, "TANH"},
    {"BINCOEF", 2, "BinCoef(a,b)"},
    {"DIGIT", 2, "DIGIT(x,n)"},
    {"EQ", 2, "EQ(a,b)"},
    {"GCF", 2, "GCF(a,b)"},
    {"GT", 2, "GT(a,b)"},
    {"GTE", 2, "GTE(a,b)"},
    {"LCM", 2, "LCM(a,b)"},
    {"LOGB", 2, "LOGB(b,a)"},
    {"LT", 2, "LT(a,b)"},
    {"LTE", 2, "LTE(a,b)"},
    {"MAX", 2, "Max(a,b)"},
    {"MIN", 2, "Min(a,b)"},
    {"MOD", 2, "MOD(a,b)"},
    {"NEQ", 2, "NEQ(a,b)"},
    {"QUOTIENT", 2, "Quotient(a,b)"},
    {"RANDOMG", 2, "RandomG(a,b)"},
    {"RANDOMU", 2, "RandomU(a,b)"},
    {"ROOT", 2, "Root(n,x)"},
    {"ROUND", 2, "Round(x,n)"},
    {"BET", 3, "BET(a,b,c)"},
    {"BETE", 3, "BETE(a,b,c)"},
    {"BT", 3, "BT(a,b,c)"},
    {"BTE", 3, "BTE(a,b,c)"},
}};

}  // namespace

// The enum value is the index: Abs reads row 0, and BinCoef, the first binary function, reads row
// 38.
const TFunctionInfo& FunctionInfo(TFunctionId id) { return Functions[static_cast<std::size_t>(id)]; }

}  // namespace kvo
