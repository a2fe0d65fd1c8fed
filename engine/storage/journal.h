#pragma once

#include <filesystem>
#include <string_view>

namespace Corvane {

/// Appends lines to a file of the data folder without letting it grow for ever: a file that has passed
/// `kFullBytes` takes the place of "name.old", and a new one begins.
class Journal {
 public:
  static constexpr size_t kFullBytes = 256 * 1024;

  explicit Journal(std::string_view fileName);

  /// Lines that cannot be written are dropped. The first failure is logged, and the next only once a write
  /// has succeeded again.
  void Append(std::string_view lines);

 private:
  std::filesystem::path file;
  bool isFailing = false;
};

}  // namespace Corvane
