#pragma once
// Everything that exists once per running program. The window holds one, each
// command-line run builds one, each test case starts from a fresh one.

#include "core/Cons.h"
#include "core/LastPoint.h"
#include "core/Options.h"
#include "core/PlacementCodes.h"
#include "expr/RandomGenerator.h"
#include "extras/DrawingExtras.h"

namespace kvo {

struct TProgramState {
  TCons Problem;
  TOptions Options;
  TLastPoint LastPoint;
  TPlacementCodes PlacementCodes;
  TDrawingExtras Extras;
  TRandomGenerator Random;  // RANDOMU and RANDOMG of every formula
};

}  // namespace kvo
