#pragma once

namespace kvo {

// The last intersection point any computation found; the decimal analysis offers it.
struct TLastPoint {
  long double LastX = 0.0L;
  long double LastY = 0.0L;
  void Store(long double x, long double y) {
    LastX = x;
    LastY = y;
  }
};

}  // namespace kvo
