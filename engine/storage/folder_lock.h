#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace Corvane {

/// What `FolderLock` throws when another holds the folder.
struct FolderHeld : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Keeps a data folder to one process for as long as it lives, so that two copies of the game never write
/// over each other's progress. The lock is advisory and lies on the folder itself: taking it, or failing to,
/// touches no file in the folder, and the system drops it when the process ends, however it ends. Two
/// locks on one folder refuse each other inside one process too.
class FolderLock {
 public:
  /// Makes the folder if it is missing. `holder` names the program in the refusal. Where the file system has
  /// no locks, a warning says so and the folder goes unguarded.
  FolderLock(const std::filesystem::path& folder, std::string_view holder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor = -1;
};

}  // namespace Corvane
