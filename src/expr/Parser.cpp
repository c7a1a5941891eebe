// Recursive descent over the token stream, one token of look-ahead, four levels:
// Expression (+ -), Term (* /), Power (^), Factor.

#include "expr/Function.h"
#include "expr/Scanner.h"

#include <algorithm>
#include <new>
#include <string>

namespace kvo {

namespace {

using TNode = std::unique_ptr<ExpressionNode>;

// One message for both limits: the tree height checked in Complete and the nesting of Factor calls
// checked in Factor.
constexpr std::string_view TooDeepMessage = "Expression is too long or nested too deeply.";

// Each level method starts on the first token of its construct and returns with the scanner on the
// token just after it. The current token is the only look-ahead. Once Failure.Failed is set, each
// method returns at its next check with whatever it has built.
class TParser {
 public:
  // The scanner records into the same failure object, so a symbol it cannot read stops the parse
  // at the parser's next Failed check.
  TParser(std::string_view normalisedText, TVariableSet variables, TParseFailure& failure)
      : Scanner(normalisedText, variables, failure), Failure(failure) {}

  TNode ParseText() {
    // Loads the first token; a bad first character already fails here and Expression is skipped.
    Scanner.Next();
    TNode root;
    if (!Failure.Failed) root = Expression();
    // Input left over after a whole expression, e.g. "2X" scans as the number 2 followed by a
    // Variable token.
    if (!Failure.Failed && Kind() != TTokenKind::EndOfText) Failure.Record("Extraneous factor or missing operator.");
    if (!Failure.Failed && !root) Failure.Record("Empty expression or unexpected end of expression.");
    // On failure any partial tree is dropped, so callers get a tree only for a whole, valid parse.
    return Failure.Failed ? nullptr : std::move(root);
  }

 private:
  TTokenKind Kind() const { return Scanner.Token().Kind; }

  // An allocation failure becomes an ordinary parse failure. Each caller stops building when it
  // gets null.
  TNode MakeNode(TNodeKind kind) {
    try {
      return std::make_unique<ExpressionNode>(kind);
    } catch (const std::bad_alloc&) {
      Failure.Record("Insufficient Heap Memory");
      return nullptr;
    }
  }

  // Called once a node has all its children.
  void Complete(ExpressionNode& node) {
    // An absent child counts as height 0, so a node's height is one more than its tallest child.
    int below = 0;
    for (const TNode* child : {&node.First, &node.Second, &node.Third})
      if (*child) below = std::max(below, (*child)->Height);
    node.Height = below + 1;
    // The node is still returned and linked in; the recorded failure is what stops the parse.
    if (node.Height > MaxTreeHeight) Failure.Record(TooDeepMessage);
  }

  // Builds a left-leaning chain, so "1-2-3" becomes Subtract(Subtract(1,2),3).
  TNode Expression() {
    if (Failure.Failed) return nullptr;
    // Catches an empty text and an expression cut off right after "(" or a function's "(" or ",".
    if (Kind() == TTokenKind::EndOfText) {
      Failure.Record("Empty expression or unexpected end of expression.");
      return nullptr;
    }
    TNode tree = Term();
    while (!Failure.Failed && (Kind() == TTokenKind::Add || Kind() == TTokenKind::Subtract)) {
      TNode node = MakeNode(Kind() == TTokenKind::Add ? TNodeKind::Add : TNodeKind::Subtract);
      if (!node) break;
      node->First = std::move(tree);
      Scanner.Next();
      // E.g. "1+": the node is still completed with no right operand, then discarded by ParseText.
      if (Kind() == TTokenKind::EndOfText)
        Failure.Record("Unexpected end of expression.  Missing term.");
      else
        node->Second = Term();
      Complete(*node);
      tree = std::move(node);
    }
    return tree;
  }

  // Same loop as Expression one level down: "8/4/2" gives Divide(Divide(8,4),2).
  TNode Term() {
    if (Failure.Failed) return nullptr;
    TNode tree = Power();
    while (!Failure.Failed && (Kind() == TTokenKind::Multiply || Kind() == TTokenKind::Divide)) {
      TNode node = MakeNode(Kind() == TTokenKind::Multiply ? TNodeKind::Multiply : TNodeKind::Divide);
      if (!node) break;
      node->First = std::move(tree);
      Scanner.Next();
      if (Kind() == TTokenKind::EndOfText)
        Failure.Record("Unexpected end of term.  Missing component.");
      else
        node->Second = Power();
      Complete(*node);
      tree = std::move(node);
    }
    return tree;
  }

  // Also left-associative: "2^3^2" is (2^3)^2. The exponent is a Factor, so "2^-1" parses, and
  // "-2^2" is Power(Negate(2),2), which is 4.
  TNode Power() {
    if (Failure.Failed) return nullptr;
    TNode tree = Factor();
    while (!Failure.Failed && Kind() == TTokenKind::Power) {
      TNode node = MakeNode(TNodeKind::Power);
      if (!node) break;
      node->First = std::move(tree);
      Scanner.Next();
      if (Kind() == TTokenKind::EndOfText)
        Failure.Record("Missing factor following a power operator.");
      else
        node->Second = Factor();
      Complete(*node);
      tree = std::move(node);
    }
    return tree;
  }

  TNode Factor() {
    if (Failure.Failed) return nullptr;
    // The destructor undoes the count on every return path, so Depth is the number of Factor calls
    // open at once.
    struct TDepthGuard {
      int& Depth;
      explicit TDepthGuard(int& depth) : Depth(depth) { ++Depth; }
      ~TDepthGuard() { --Depth; }
    } guard(Depth);
    if (Depth > MaxNestingDepth) {
      Failure.Record(TooDeepMessage);
      return nullptr;
    }
    // Copied, because Scanner.Next overwrites the current token.
    const TToken token = Scanner.Token();
    switch (token.Kind) {
      case TTokenKind::Number: {
        TNode node = MakeNode(TNodeKind::Number);
        if (!node) return nullptr;
        node->ConstantValue = token.Value;
        Scanner.Next();
        return node;
      }
      // These nodes hold only their kind.
      case TTokenKind::Variable:
      case TTokenKind::MemorySymbol: {
        TNode node = MakeNode(token.Kind == TTokenKind::Variable ? TNodeKind::Variable : TNodeKind::MemorySymbol);
        if (!node) return nullptr;
        Scanner.Next();
        return node;
      }
      // Parentheses add no node: "(1)" and "1" give the same tree.
      case TTokenKind::LeftParenthesis: {
        Scanner.Next();
        TNode inner = Expression();
        if (Failure.Failed) return inner;
        if (Kind() != TTokenKind::RightParenthesis) {
          Failure.Record("Missing right parenthesis ) of a parenthesized expression.");
          return inner;
        }
        Scanner.Next();
        return inner;
      }
      // Unary plus adds no node: "++3" parses to the number 3.
      case TTokenKind::Add:
        Scanner.Next();
        if (Kind() == TTokenKind::EndOfText) {
          Failure.Record("Missing factor following  +  symbol.");
          return nullptr;
        }
        return Factor();
      // Unary minus binds tighter than any binary operator, since its operand is a single Factor.
      case TTokenKind::Subtract: {
        TNode node = MakeNode(TNodeKind::Negate);
        if (!node) return nullptr;
        Scanner.Next();
        if (Kind() == TTokenKind::EndOfText)
          Failure.Record("Missing factor following  -  symbol.");
        else
          node->First = Factor();
        Complete(*node);
        return node;
      }
      case TTokenKind::Function:
        return FunctionCall(token.Function);
      case TTokenKind::EndOfText:
        return nullptr;
      // E.g. a ")", "," or "*" where a factor must start, as in "*2".
      default:
        Failure.Record("Syntax error; unrecognizable or improper factor.");
        return nullptr;
    }
  }

  // The token after the name is the function's own: its missing "(" is reported even
  // over the scanner's message for the character that stands there instead.
  TNode FunctionCall(TFunctionId id) {
    const TFunctionInfo& info = FunctionInfo(id);
    const std::string form(info.DisplayForm);
    TNode node = MakeNode(TNodeKind::Function);
    if (!node) return nullptr;
    node->Function = id;
    Scanner.Next();
    if (Kind() != TTokenKind::LeftParenthesis) {
      if (info.Arity == 1)
        Failure.RecordAlways("Missing left parenthesis ( of " + form + " function.");
      else if (info.Arity == 2)
        Failure.RecordAlways(" Missing left parentheses ( of " + form);
      else
        Failure.RecordAlways("Missing left parenthesis ( of " + form + " expression");
      // Returned without Complete; the failure already recorded means ParseText discards it.
      return node;
    }
    Scanner.Next();
    node->First = Expression();
    // A second argument is read only when the arity is 2 or more, after a comma; a third only when
    // the arity is 3.
    if (info.Arity >= 2 && !Failure.Failed) {
      if (Kind() != TTokenKind::Comma) {
        Failure.Record(info.Arity == 2 ? " Missing comma , of " + form : " Missing 1st comma of " + form + " expression ");
        return node;
      }
      Scanner.Next();
      node->Second = Expression();
    }
    if (info.Arity == 3 && !Failure.Failed) {
      if (Kind() != TTokenKind::Comma) {
        Failure.Record(" Missing 2nd comma of " + form + " expression ");
        return node;
      }
      Scanner.Next();
      node->Third = Expression();
    }
    if (Failure.Failed) return node;
    if (Kind() != TTokenKind::RightParenthesis) {
      Failure.Record(info.Arity == 1 ? "Missing right parenthesis ) of " + form + " function."
                                     : " Missing right parentheses ) of " + form);
      return node;
    }
    Scanner.Next();
    // Only a whole call reaches Complete; "MAX(1,2)" ends here with First and Second set.
    Complete(*node);
    return node;
  }

  TScanner Scanner;
  TParseFailure& Failure;
  int Depth = 0;
};

}  // namespace

// On failure only ParseError and ErrorMessage change; Root, ExpressionText and VariableSet keep
// the values of the last successful parse.
void TFunction::Parse(std::string_view text, TVariableSet variables) {
  std::string normalised = NormaliseExpressionText(text);
  TParseFailure failure;
  // The scanner views `normalised` through a string_view. It is moved into ExpressionText only
  // after the temporary parser is gone.
  TNode root = TParser(normalised, variables, failure).ParseText();
  ParseError = failure.Failed;
  if (failure.Failed) {
    ErrorMessage = failure.Message;
    return;
  }
  ErrorMessage.clear();
  Root = std::move(root);
  ExpressionText = std::move(normalised);
  VariableSet = variables;
}

}  // namespace kvo
