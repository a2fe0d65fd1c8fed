#pragma once

#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/storage/disk_files.h"

namespace Corvane {

class Engine;

/// The disk, with operations that fail on request. `engine.Get<FaultyFiles>()` puts it in the disk's place.
/// A write that fails leaves half its bytes behind, as a full disk does.
class FaultyFiles : public IFileOperations {
 public:
  FaultyFiles() = default;
  explicit FaultyFiles(Engine& engine);

  /// Fails one operation; 0 is the next.
  void FailOnly(size_t index);
  /// Fails one operation and all after it, which leaves the disk as a crash there would.
  void FailFrom(size_t index);
  /// Fails each operation whose description starts so.
  void FailEvery(std::string start) { FailEvery(std::vector{std::move(start)}); }
  /// Fails each operation whose description starts with any of them.
  void FailEvery(std::vector<std::string> starts);
  void Mend() { fails = nullptr; }

  bool Exists(const Path& file) override;
  size_t Size(const Path& file) override;
  std::optional<std::string> Read(const Path& file, size_t maxBytes) override;
  void WriteAndFlush(const Path& file, std::string_view bytes) override;
  void Append(const Path& file, std::string_view bytes) override;
  void Rename(const Path& from, const Path& to) override;
  void LinkOrCopy(const Path& from, const Path& to) override;
  void Remove(const Path& file) override;
  void FlushFolder(const Path& folder) override;

  /// Every operation asked for, as its name and its first file: "Rename save.dat.tmp", "FlushFolder".
  std::vector<std::string> operations;
  /// What a failing operation says went wrong.
  std::errc failsWith = std::errc::io_error;
  int failures = 0;

 private:
  void Attempt(std::string description, const std::function<void()>& damage = nullptr);

  DiskFiles disk;
  std::function<bool()> fails;
};

}  // namespace Corvane
