#pragma once
// The one uniform generator behind RANDOMU and RANDOMG. It starts from state 0 and
// is never reseeded, so every run of the program draws the same sequence.

#include <cstdint>

namespace kvo {

class TRandomGenerator {
 public:
  // The next value in [0, 1): the state advanced as s := s·134775813 + 1 (mod 2^32), over 2^32.
  long double NextUniform() {
    State = State * 134775813u + 1u;
    return static_cast<long double>(State) / 4294967296.0L;
  }

  // Back to the state the program starts with (tests only).
  void Reset() { State = 0; }

  std::uint32_t State = 0;
};

}  // namespace kvo
