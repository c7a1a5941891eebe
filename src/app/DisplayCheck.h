#pragma once
// Whether the window has a display to open on, decided before Qt is asked: without one
// Qt ends the program with its own plugin message and a core dump.

#include <functional>
#include <string>

namespace kvo {

// The value of an environment variable, null when it is not set.
using TEnvironmentLookup = std::function<const char*(const char* name)>;

const char* ProcessEnvironment(const char* name);

// Empty when the window may be tried: a platform is named (offscreen for automation,
// say) or an X11 or Wayland display is set. Otherwise the complaint, without a line
// end. A variable set to the empty text counts as not set, as it does for Qt.
std::string NoDisplayMessage(const TEnvironmentLookup& environment = ProcessEnvironment);

}  // namespace kvo
