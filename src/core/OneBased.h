/*
 * A fixed-size array whose elements are addressed by numbers 1 through N, each stored in slot n −
 * 1. Plain indexing checks the range only through assert, while at() checks it in every build and
 * throws. Iteration, equality and the value-initialized storage all come from the underlying
 * std::array.
 */
#pragma once
// A fixed array addressed 1..N, as line, pair and item numbers are shown to the user.

#include <array>
#include <cassert>
#include <cstddef>
#include <stdexcept>

namespace kvo {

template <typename T, int N>
class OneBased {
 public:
  static constexpr int First = 1;
  static constexpr int Last = N;

  static constexpr bool Contains(int n) { return n >= 1 && n <= N; }

  T& operator[](int n) {
    assert(Contains(n));
    return items_[static_cast<std::size_t>(n - 1)];
  }
  const T& operator[](int n) const {
    assert(Contains(n));
    return items_[static_cast<std::size_t>(n - 1)];
  }
  // For numbers read from outside: n = 0 or n = N + 1 throws std::out_of_range, whereas operator[]
  // relies on assert, which NDEBUG builds drop.
  T& at(int n) {
    if (!Contains(n)) throw std::out_of_range("index outside 1..N");
    return items_[static_cast<std::size_t>(n - 1)];
  }
  const T& at(int n) const {
    if (!Contains(n)) throw std::out_of_range("index outside 1..N");
    return items_[static_cast<std::size_t>(n - 1)];
  }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  friend bool operator==(const OneBased&, const OneBased&) = default;

 private:
  std::array<T, static_cast<std::size_t>(N)> items_{};
};

}  // namespace kvo
