/*
 * Builds safe replacement of files out of the single steps of `IFileOperations`. `ReplaceFile`
 * clears its temporary name through `MakeRoom`, which passes a folder that isn't empty to
 * `SetAside`, which in turn asks `FreeName` for a name.
 */
#include "engine/storage/file_operations.h"

#include <cctype>
#include <cerrno>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace Corvane {

void ReplaceFile(IFileOperations& files, const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path temporary = file.string() + ".tmp";
  // `WriteAndFlush` needs a free name, and an interrupted run may have left its temporary file
  // behind.
  MakeRoom(files, temporary);
  files.WriteAndFlush(temporary, bytes);
  // Only after the flush: renaming sooner could leave `file` with incomplete contents after a
  // power cut.
  files.Rename(temporary, file);
  // Until the folder is flushed, a power cut may still undo the rename.
  files.FlushFolder(file.parent_path());
}

void MakeRoom(IFileOperations& files, const std::filesystem::path& name) {
  try {
    files.Remove(name);
  } catch (const std::system_error& failure) {
    // POSIX lets a system report a folder that isn't empty with either code.
    const bool isFullFolder =
        failure.code() == std::errc::directory_not_empty || failure.code() == std::errc::file_exists;
    if (!isFullFolder) throw;
    Log::Warning("{} was in the way, and is kept as {}", name.string(), SetAside(files, name).string());
  }
}

std::filesystem::path FreeName(IFileOperations& files, const std::filesystem::path& wanted) {
  std::filesystem::path free = wanted;
  // With "save" and "save-2" taken, the result is "save-3".
  for (int number = 2; files.Exists(free); ++number) free = fmt::format("{}-{}", wanted.string(), number);
  return free;
}

std::string WhyWritingFails(const std::exception& failure, const std::filesystem::path& folder) {
  const auto* system = dynamic_cast<const std::system_error*>(&failure);
  if (!system) return failure.what();
  const std::error_code code = system->code();
  // `std::errc` has no name for a used-up quota, so `EDQUOT` is compared by number.
  if (code == std::errc::no_space_on_device || code == std::error_code(EDQUOT, std::generic_category()))
    return "the disk is full";
  if (code == std::errc::read_only_file_system || code == std::errc::permission_denied ||
      code == std::errc::operation_not_permitted) {
    return fmt::format("the folder {} may not be written to", folder.string());
  }
  std::string reason = code.message();
  if (!reason.empty()) reason.front() = static_cast<char>(std::tolower(reason.front()));
  return reason;
}

std::filesystem::path SetAside(IFileOperations& files, const std::filesystem::path& file) {
  // `Rename` replaces what it finds, so an earlier damaged file is kept only because the name is
  // free.
  const std::filesystem::path aside = FreeName(files, file.string() + ".damaged");
  files.Rename(file, aside);
  return aside;
}

}  // namespace Corvane
