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

  /// Lines that cannot be written are dropped with a warning.
  void Append(std::string_view lines) const;

 private:
  std::filesystem::path file;
};

}  // namespace Corvane
