#include "core/Cons.h"

namespace kvo {

TCons::TCons() {
  Constraints[1] = {1.0L, 1.0L, 12.0L, true, true};
  Constraints[2] = {2.0L, 1.0L, 20.0L, true, true};
  Constraints[3] = {1.0L, 3.0L, 30.0L, true, true};
}

}  // namespace kvo
