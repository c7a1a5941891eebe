#include "app/DisplayCheck.h"

#include <cstdlib>

namespace kvo {

const char* ProcessEnvironment(const char* name) { return std::getenv(name); }

std::string NoDisplayMessage(const TEnvironmentLookup& environment) {
  auto set = [&](const char* name) {
    const char* value = environment(name);
    return value && *value;
  };
  // A Wayland compositor may also hand its connection over in WAYLAND_SOCKET.
  if (set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY") || set("WAYLAND_SOCKET")) return {};
  return "kvo: no display to open the window on (DISPLAY is not set); "
         "the printing options such as --solve and --render work without one";
}

}  // namespace kvo
