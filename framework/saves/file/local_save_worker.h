#pragma once

#include <filesystem>

#include "framework/saves/file/save_io.h"

namespace Corvane::Saves {

/// The save as "save.dat" in the data folder. Beside it, ".tmp" is the save being written, ".bak" the one
/// before, and ".corrupt" the last that could not be loaded.
///
/// Once a save has been written, "save.dat" is a whole one at every instant, whatever fails. Results are
/// complete when they are returned.
class LocalSaveWorker : public ISaveIoWorker {
 public:
  /// Far above any real save; a larger file is not even read.
  static constexpr size_t kMaxFileBytes = 8 << 20;

  LocalSaveWorker();

  Future<std::optional<std::string>> Read(std::string_view key = {}) override;
  Future<bool> Write(std::string_view data, std::string_view key = {}) override;
  ISaveIoReader& Backup() override { return backup; }
  void KeepAsCorrupt() override;

 private:
  class BackupReader : public ISaveIoReader {
   public:
    explicit BackupReader(const LocalSaveWorker& worker) : worker(worker) {}
    Future<std::optional<std::string>> Read(std::string_view key) override;

   private:
    const LocalSaveWorker& worker;
  };

  std::filesystem::path Beside(std::string_view suffix) const;
  void SafeWriteFile(std::string_view data);
  void CopyTo(std::string_view suffix) const;

  std::filesystem::path filename;
  BackupReader backup{*this};
  bool fileIsCorrupt = false;
  /// Copying the faulty save failed, and is tried once more before it is written over.
  bool owesCorruptCopy = false;
};

}  // namespace Corvane::Saves
