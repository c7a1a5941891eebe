/*
 * Gives each test its own scratch directory under the test framework's temp directory. The
 * directory is named from the process id and the current test's suite and name, with '/' replaced
 * by '_' so the name stays a single path component. Copying is deleted, so only one object ever
 * removes the directory.
 */
#pragma once
// A fresh directory per test, removed with everything in it when the test ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace kvo::test {

class TTempDirectory {
 public:
  TTempDirectory() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "kvo";
    for (char& c : name)
      if (c == '/') c = '_';
    path_ = std::filesystem::path(::testing::TempDir()) / ("kvo-" + std::to_string(::getpid()) + "-" + name);
    // Clears anything left by an earlier run with the same process id and test name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TTempDirectory() {
    // The error_code overload keeps the destructor from throwing if removal fails.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TTempDirectory(const TTempDirectory&) = delete;
  TTempDirectory& operator=(const TTempDirectory&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

  // Writes the bytes exactly as given.
  std::string Write(const std::string& name, const std::string& bytes) const {
    // Binary mode and truncation mean Read returns exactly these bytes.
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out << bytes;
    return File(name);
  }
  static std::string Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path path_;
};

}  // namespace kvo::test
