#pragma once

#include <filesystem>

#include "framework/saves/file/save_io.h"

namespace Corvane::Saves {

/// The save as "save.dat" in the data folder. Beside it, ".tmp" is the save being written, ".bak" the one
/// before (and ".bak.tmp" that one on its way there), ".corrupt" the last that could not be loaded and
/// ".bak.corrupt" the last such backup.
///
/// Once a save has been written, "save.dat" is a whole one at every instant, whatever fails, and so is the
/// backup once there is one. A write moves
/// the present save into the backup's place only when it is sound: it loaded, or this process wrote it. A
/// backup that failed is never replaced. Results are complete when they are returned.
class LocalSaveWorker : public ISaveIoWorker {
 public:
  /// Far above any real save; a larger file is not even read.
  static constexpr size_t kMaxFileBytes = 8 << 20;

  LocalSaveWorker();

  Future<std::optional<std::string>> Read(std::string_view key = {}) override;
  Future<bool> Write(std::string_view data, std::string_view key = {}) override;
  ISaveIoReader& Backup() override { return backup; }
  void KeepAsCorrupt(SaveFile file) override;
  std::string NameOf(SaveFile file) const override;

 private:
  class BackupReader : public ISaveIoReader {
   public:
    explicit BackupReader(const LocalSaveWorker& worker) : worker(worker) {}
    Future<std::optional<std::string>> Read(std::string_view key) override;

   private:
    const LocalSaveWorker& worker;
  };

  std::filesystem::path PathOf(SaveFile file) const;
  std::filesystem::path Beside(std::string_view suffix) const;
  void SafeWriteFile(std::string_view data);
  /// Logs a failure once, until a copy succeeds again: the new save is written all the same.
  void CopyToBackup();
  /// Links, or copies, or at worst moves the file aside: one that cannot be copied cannot be replaced
  /// either. Returns whether it is kept.
  bool KeepCopy(SaveFile file);

  std::filesystem::path filename;
  BackupReader backup{*this};
  bool presentIsSound = true;
  bool backupIsKept = false;
  bool backupCopyFails = false;
  /// Copying the faulty present save failed, and is tried once more before it is written over.
  bool owesCorruptCopy = false;
};

}  // namespace Corvane::Saves
