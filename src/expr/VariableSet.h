#pragma once
// Which single letters a formula may use as its variable.

namespace kvo {

struct TVariableSet {
  bool X = false;
  bool T = false;
  bool At = false;  // the at sign "@"
};

// Every formula of this program uses X alone.
inline constexpr TVariableSet OnlyX{.X = true};

}  // namespace kvo
