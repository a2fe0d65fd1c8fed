/*
 * Carries out the file operations with system calls and `std::filesystem`, keeping no state
 * between calls.
 */
#pragma once

#include "engine/storage/file_operations.h"

namespace Corvane {

/// The file operations on the real disk.
class DiskFiles : public IFileOperations {
 public:
  bool Exists(const Path& file) override;
  size_t Size(const Path& file) override;
  // Reads piece by piece until the end; a file of exactly `maxBytes` still passes.
  std::optional<std::string> Read(const Path& file, size_t maxBytes) override;
  void WriteAndFlush(const Path& file, std::string_view bytes) override;
  void Append(const Path& file, std::string_view bytes) override;
  void Rename(const Path& from, const Path& to) override;
  // Tries a hard link first, then falls back to a flushed copy.
  void LinkOrCopy(const Path& from, const Path& to) override;
  void Remove(const Path& file) override;
  void FlushFolder(const Path& folder) override;
};

}  // namespace Corvane
