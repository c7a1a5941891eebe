#include "app/CommandLine.h"
#include "app/Desktop.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const auto outcome = kvo::RunCommandLine(args, std::cout, std::cerr);
  // The printing commands never create the application object, so they run without a
  // display.
  if (outcome.window) return kvo::RunDesktop(*outcome.window, argc, argv);
  return outcome.exitCode.value_or(kvo::ExitOk);
}
