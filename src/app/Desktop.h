#pragma once
// The desktop program: the application object, the main window and its event loop.

#include "app/CommandLine.h"

namespace kvo {

// Runs the program's windows until the main window closes; returns the exit code.
int RunDesktop(const TWindowRequest& request, int& argc, char** argv);

}  // namespace kvo
