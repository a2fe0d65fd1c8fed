#pragma once

#include <filesystem>
#include <string_view>

namespace Corvane {

/// Appends lines to a file of the data folder without letting it grow for ever: once the file has passed
/// `kFullBytes`, the next lines begin a new one, and the full file takes the place of "name.old" and of
/// whatever had that name, as `MakeRoom` frees it. A full file that cannot be moved there takes no more
/// lines.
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
