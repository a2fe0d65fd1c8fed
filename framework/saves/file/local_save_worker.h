#pragma once

#include <array>
#include <filesystem>

#include "engine/scene/engine.h"
#include "framework/saves/file/save_io.h"

namespace Corvane::Saves {

/// The save as "save.dat" in the data folder. Beside it, ".tmp" is the save being written, ".bak" the one
/// before (and ".bak.tmp" that one on its way there), ".corrupt" a save that could not be loaded and
/// ".bak.corrupt" such a backup, each of them followed by "-2", "-3" and so on where an earlier one is kept.
///
/// Once a save has been written, "save.dat" is a whole one at every instant, whatever fails, and so is the
/// backup once there is one. A write moves the present save into the backup's place only when it is sound: it
/// loaded, or this process wrote it. A file that failed is never written over before it is kept, and what has
/// a name without being a file (a link that leads nowhere, a folder) never becomes the backup. Nothing left
/// at a temporary name, nor a folder at the backup's, stands in the way of a write. Results are complete when
/// they are returned.
class LocalSaveWorker : public ISaveIoWorker {
 public:
  /// Far above any real save; a larger file is not even read.
  static constexpr size_t kMaxFileBytes = 8 << 20;

  LocalSaveWorker();

  Future<std::optional<std::string>> Read(std::string_view key = {}) override;
  /// A player is told in one line when saves begin to fail, with what is at stake, and in one more when a
  /// save lands again.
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
  /// Links, or copies, or at worst moves the file to a name of its own: one that cannot be copied cannot be
  /// replaced either. Until it is kept, the file is owed a copy, which each write tries again; a failure is
  /// logged once until it succeeds.
  void KeepCopy(SaveFile file);
  bool OwesCopy(SaveFile file) const { return owesCorruptCopy[static_cast<size_t>(file)]; }
  void ReportFailure(const std::exception& failure);

  std::filesystem::path filename;
  BackupReader backup{*this};
  bool presentIsSound = true;
  bool backupCopyFails = false;
  /// By `SaveFile`: the file proved faulty and is not kept yet, so it is not written over until it is.
  std::array<bool, 2> owesCorruptCopy{};
  /// What the disk holds is the game as it was then.
  UtcTime keptUntil;
  bool isFailing = false;
  std::string lastFailure;
};

}  // namespace Corvane::Saves
