#include "app/CommandLine.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const auto outcome = kvo::RunCommandLine(args, std::cout, std::cerr);
  return outcome.exitCode.value_or(kvo::ExitOk);
}
