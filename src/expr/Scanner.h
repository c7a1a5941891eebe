#pragma once
// Splits a normalised formula text into tokens, one on each call of Next.

#include "expr/FunctionNames.h"
#include "expr/VariableSet.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kvo {

enum class TTokenKind : std::uint8_t {
  Add, Subtract, Multiply, Divide, Power,
  LeftParenthesis, RightParenthesis, Comma,
  Number,  // also PI and E
  Variable,
  MemorySymbol,
  Function,
  EndOfText,
};

struct TToken {
  TTokenKind Kind = TTokenKind::EndOfText;
  TFunctionId Function = TFunctionId::Abs;  // Function tokens only
  long double Value = 0.0L;                 // Number tokens only
};

// The first recorded message of a parse; a few checks record over an earlier one.
struct TParseFailure {
  bool Failed = false;
  std::string Message;

  void Record(std::string_view message) {
    if (!Failed) RecordAlways(message);
  }
  void RecordAlways(std::string_view message) {
    Failed = true;
    Message = message;
  }
};

// PI and E as the program stores them (E is not the nearest value to e; it is kept as is).
inline constexpr long double PiValue = 0xc.90fdaa22168c235p-2L;  // 3.14159265358979323851
inline constexpr long double EValue = 0xa.df85458a2bb4a99p-2L;   // 2.71828182845904523499

// Upper-cases ASCII letters and removes every space character.
std::string NormaliseExpressionText(std::string_view text);

class TScanner {
 public:
  TScanner(std::string_view normalisedText, TVariableSet variables, TParseFailure& failure)
      : Text(normalisedText), Variables(variables), Failure(failure) {}

  // Reads the next token. A character that starts no token leaves the token as it
  // was and records "Unrecognizable symbol or improper function name.".
  void Next();
  const TToken& Token() const { return Current; }

 private:
  bool ScanName();
  void ScanNumber();
  bool IsAdmittedVariable(char c) const;

  std::string_view Text;
  TVariableSet Variables;
  TParseFailure& Failure;
  std::size_t Position = 0;  // 0-based
  TToken Current;
};

}  // namespace kvo
