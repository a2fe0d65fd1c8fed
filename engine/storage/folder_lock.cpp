/*
 * Holds an exclusive `flock` on the folder's own descriptor, from the constructor until the
 * destructor closes it. If another holds the lock, the constructor throws `FolderHeld`; if locking
 * fails otherwise, it warns and carries on.
 */
#include "engine/storage/folder_lock.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace Corvane {

FolderLock::FolderLock(const std::filesystem::path& folder, std::string_view holder) {
  std::filesystem::create_directories(folder);
  // `O_CLOEXEC` matters here: a program started from this one would otherwise inherit the
  // descriptor and could keep the lock alive.
  descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    throw std::filesystem::filesystem_error("cannot open", folder,
                                            std::error_code(errno, std::generic_category()));
  }
  int result = 0;
  do {
    // `LOCK_NB` makes a held lock fail at once instead of waiting; only an interruption by a
    // signal is retried.
    result = flock(descriptor, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) return;

  const std::error_code error(errno, std::generic_category());
  if (error == std::errc::operation_would_block) {
    // The destructor doesn't run for a constructor that throws, so the descriptor is closed here.
    close(std::exchange(descriptor, -1));
    throw FolderHeld(
        fmt::format("{} is already running with the data folder {}. Only one copy can use it at a time.",
                    holder, folder.string()));
  }
  // A file system without locks keeps no second copy out, but must not keep the first from starting.
  Log::Warning("{} cannot be locked, so a second copy would not be kept out of it: {}", folder.string(),
               error.message());
}

FolderLock::~FolderLock() { close(descriptor); }

}  // namespace Corvane
