/*
 * Turns normalised formula text into tokens one at a time, with the parser pulling each token
 * through Next. Single characters map straight to operators and punctuation. A digit starts a
 * number literal. Anything else is matched against the table of function names, then against the
 * single letters E, M and the variables the set allows. The scanner keeps only a position and the
 * current token, and it reports errors into the parse's shared failure record.
 */
#include "expr/Scanner.h"

#include "expr/NumberText.h"

#include <array>

namespace kvo {

namespace {

// One table row. When IsPi is set the row makes a Number token with PiValue, and Function is not
// read.
struct TNameEntry {
  std::string_view Name;
  bool IsPi;          // the constant PI rather than a function
  TFunctionId Function;
};

// Builds a function row so the table stays one short call per name.
constexpr TNameEntry F(std::string_view name, TFunctionId id) { return {name, false, id}; }

// The names tried for each initial letter, in this order: longer names before their
// prefixes, so that the first prefix match is the right one.
constexpr std::array NameOrder{
    F("ABS", TFunctionId::Abs), F("ARCCOSH", TFunctionId::ArcCosh), F("ARCCOS", TFunctionId::ArcCos),
    F("ARCCOTH", TFunctionId::ArcCoth), F("ARCCOT", TFunctionId::ArcCot), F("ARCCSCH", TFunctionId::ArcCsch),
    F("ARCCSC", TFunctionId::ArcCsc), F("ARCSECH", TFunctionId::ArcSech), F("ARCSEC", TFunctionId::ArcSec),
    F("ARCSINH", TFunctionId::ArcSinh), F("ARCSIN", TFunctionId::ArcSin), F("ARCTANH", TFunctionId::ArcTanh),
    F("ARCTAN", TFunctionId::ArcTan),
    F("BINCOEF", TFunctionId::BinCoef), F("BETE", TFunctionId::Bete), F("BET", TFunctionId::Bet),
    F("BTE", TFunctionId::Bte), F("BT", TFunctionId::Bt),
    F("CEIL", TFunctionId::Ceil), F("COSH", TFunctionId::Cosh), F("COS", TFunctionId::Cos),
    F("COTH", TFunctionId::Coth), F("COT", TFunctionId::Cot), F("CSCH", TFunctionId::Csch), F("CSC", TFunctionId::Csc),
    F("DIGIT", TFunctionId::Digit),
    F("EVEN", TFunctionId::Even), F("EQ", TFunctionId::Eq),
    F("FLOOR", TFunctionId::Floor), F("FACT", TFunctionId::Fact), F("FRAC", TFunctionId::Frac),
    F("GCF", TFunctionId::Gcf), F("GTE", TFunctionId::Gte), F("GT", TFunctionId::Gt),
    F("INT", TFunctionId::Int),
    F("LOGB", TFunctionId::LogB), F("LCM", TFunctionId::Lcm), F("LOG", TFunctionId::Log), F("LTE", TFunctionId::Lte),
    F("LN", TFunctionId::Ln), F("LT", TFunctionId::Lt),
    F("MAX", TFunctionId::Max), F("MIN", TFunctionId::Min), F("MOD", TFunctionId::Mod),
    F("NEQ", TFunctionId::Neq),
    F("ODD", TFunctionId::Odd),
    F("PARITY", TFunctionId::Parity), TNameEntry{"PI", true, TFunctionId::Abs},
    F("QUOTIENT", TFunctionId::Quotient),
    F("RANDOMG", TFunctionId::RandomG), F("RANDOMU", TFunctionId::RandomU), F("ROOT", TFunctionId::Root),
    F("ROUND", TFunctionId::Round),
    F("SECH", TFunctionId::Sech), F("SEC", TFunctionId::Sec), F("SIGN", TFunctionId::Sign), F("SINH", TFunctionId::Sinh),
    F("SIN", TFunctionId::Sin), F("SQRT", TFunctionId::Sqrt), F("SQR", TFunctionId::Sqr),
    F("TANH", TFunctionId::Tanh), F("TAN", TFunctionId::Tan),
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Lets the scanner match upper-case names with no blanks between them: "sin (x)" becomes "SIN(X)".
std::string NormaliseExpressionText(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    if (c == ' ') continue;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    result.push_back(c);
  }
  return result;
}

// With OnlyX, a "T" or "@" that no name matches is reported as unrecognizable.
bool TScanner::IsAdmittedVariable(char c) const {
  return (c == 'X' && Variables.X) || (c == 'T' && Variables.T) || (c == '@' && Variables.At);
}

// Tries, in order, the end of the text, one-character tokens, numbers, and then names and letters.
// On the error path neither Position nor Current moves.
void TScanner::Next() {
  if (Position >= Text.size()) {
    // A default token is EndOfText, and it is returned again on every later call.
    Current = TToken{};
    return;
  }
  const char c = Text[Position];
  TTokenKind single = TTokenKind::EndOfText;
  switch (c) {
    case '(': single = TTokenKind::LeftParenthesis; break;
    case ')': single = TTokenKind::RightParenthesis; break;
    case ',': single = TTokenKind::Comma; break;
    case '+': single = TTokenKind::Add; break;
    case '-': single = TTokenKind::Subtract; break;
    case '*': single = TTokenKind::Multiply; break;
    case '/': single = TTokenKind::Divide; break;
    case '^': single = TTokenKind::Power; break;
    default: break;
  }
  if (single != TTokenKind::EndOfText) {
    Current = TToken{single};
    ++Position;
    return;
  }
  if (IsDigit(c)) {
    ScanNumber();
    return;
  }
  if (ScanName()) return;
  Failure.Record("Unrecognizable symbol or improper function name.");
}

// The table is searched first to last with a prefix test, so the order decides, e.g. "COSH(X)" is
// read as COSH and not as COS followed by H.
bool TScanner::ScanName() {
  const std::string_view rest = Text.substr(Position);
  for (const TNameEntry& entry : NameOrder) {
    if (!rest.starts_with(entry.Name)) continue;
    Current = entry.IsPi ? TToken{TTokenKind::Number, TFunctionId::Abs, PiValue}
                         : TToken{TTokenKind::Function, entry.Function, 0.0L};
    Position += entry.Name.size();
    return true;
  }
  const char c = rest.front();
  // The single letters are tried only after every name, so "EVEN" and "EQ" are functions while a
  // lone E is the constant.
  if (c == 'E') {
    Current = TToken{TTokenKind::Number, TFunctionId::Abs, EValue};
  } else if (c == 'M') {
    Current = TToken{TTokenKind::MemorySymbol};
  } else if (IsAdmittedVariable(c)) {
    Current = TToken{TTokenKind::Variable};
  } else {
    return false;
  }
  ++Position;
  return true;
}

// Reads digits, an optional "." with more digits, then an optional E, sign and digits. "12.5E-3"
// is taken whole.
void TScanner::ScanNumber() {
  const std::size_t start = Position;
  std::size_t end = Position;
  while (end < Text.size() && IsDigit(Text[end])) ++end;
  if (end < Text.size() && Text[end] == '.') {
    ++end;
    while (end < Text.size() && IsDigit(Text[end])) ++end;
  }
  bool exponentFailed = false;
  // An E right after a number's digits is always an exponent, so "2E" fails here; the constant
  // needs "2*E".
  if (end < Text.size() && Text[end] == 'E') {
    ++end;
    if (end < Text.size() && (Text[end] == '-' || Text[end] == '+')) ++end;
    if (end < Text.size() && IsDigit(Text[end])) {
      while (end < Text.size() && IsDigit(Text[end])) ++end;
    } else {
      exponentFailed = true;
      // Records even over an earlier message.
      Failure.RecordAlways("Your exponent following E or E+ or E- must begin with a digit.");
    }
  }
  long double value = 0.0L;
  if (!exponentFailed) {
    if (const std::optional<long double> converted = ConvertDecimalLiteral(Text.substr(start, end - start)))
      value = *converted;
    else
      Failure.Record("Your numeric digit string does not represent a valid number.");
  }
  // The token is a Number even after a failure (value 0), and the whole literal is passed over.
  Current = TToken{TTokenKind::Number, TFunctionId::Abs, value};
  Position = end;
}

}  // namespace kvo
