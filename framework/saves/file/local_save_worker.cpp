#include "framework/saves/file/local_save_worker.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/storage/file_operations.h"
#include "framework/core/tools/date_time_text.h"

namespace Corvane::Saves {
namespace {

constexpr std::string_view kFileName = "save.dat";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::string_view kBackupSuffix = ".bak";
constexpr std::string_view kCorruptSuffix = ".corrupt";

IFileOperations& Files() { return Platform::Current().Files(); }

Future<std::optional<std::string>> ReadWhole(const std::filesystem::path& file) {
  return Future<std::optional<std::string>>::Completed(Files().Read(file, LocalSaveWorker::kMaxFileBytes));
}

/// Gives the contents of `from` the name `to`, in place of whatever had it.
void Link(const std::filesystem::path& from, const std::filesystem::path& to) {
  MakeRoom(Files(), to);
  Files().LinkOrCopy(from, to);
}

/// Renames `from` to `to` in one step. A folder at `to`, which no rename can replace, makes room first.
void TakeName(const std::filesystem::path& from, const std::filesystem::path& to) {
  try {
    Files().Rename(from, to);
  } catch (const std::system_error& failure) {
    const std::error_code code = failure.code();
    if (code != std::errc::is_a_directory && code != std::errc::directory_not_empty &&
        code != std::errc::file_exists) {
      throw;
    }
    MakeRoom(Files(), to);
    Files().Rename(from, to);
  }
}

}  // namespace

LocalSaveWorker::LocalSaveWorker()
    : filename(Engine::Current().Setup().dataFolder / kFileName), keptUntil(Time::UtcNow()) {}

Future<std::optional<std::string>> LocalSaveWorker::Read(std::string_view) { return ReadWhole(filename); }

Future<std::optional<std::string>> LocalSaveWorker::BackupReader::Read(std::string_view) {
  return ReadWhole(worker.PathOf(SaveFile::Backup));
}

Future<bool> LocalSaveWorker::Write(std::string_view data, std::string_view) {
  try {
    SafeWriteFile(data);
  } catch (const std::exception& failure) {
    ReportFailure(failure);
    return Future<bool>::Completed(false);
  }
  keptUntil = Time::UtcNow();
  if (std::exchange(isFailing, false)) Log::Info("The game is saved again, with all play up to now");
  return Future<bool>::Completed(true);
}

void LocalSaveWorker::ReportFailure(const std::exception& failure) {
  if (!std::exchange(isFailing, true)) {
    Log::Error("The game cannot be saved: {}. Play since {} is not kept.",
               WhyWritingFails(failure, filename.parent_path()), LocalClockText(keptUntil));
  }
  // The details, for whoever looks into it, once for each new cause.
  if (std::exchange(lastFailure, failure.what()) != failure.what()) Log::Warning("{}", failure.what());
}

void LocalSaveWorker::KeepAsCorrupt(SaveFile file) {
  if (file == SaveFile::Present) presentIsSound = false;
  KeepCopy(file);
}

std::string LocalSaveWorker::NameOf(SaveFile file) const { return PathOf(file).filename().string(); }

void LocalSaveWorker::SafeWriteFile(std::string_view data) {
  const std::filesystem::path temporary = Beside(kTemporarySuffix);
  MakeRoom(Files(), temporary);
  Files().WriteAndFlush(temporary, data);
  // A failed backup that is kept is replaced by the save before this one; one that is not keeps its name.
  if (OwesCopy(SaveFile::Backup)) KeepCopy(SaveFile::Backup);
  // The old save is linked rather than moved away, so that its name is never without a file.
  if (presentIsSound && !OwesCopy(SaveFile::Backup)) CopyToBackup();
  if (OwesCopy(SaveFile::Present)) KeepCopy(SaveFile::Present);
  if (OwesCopy(SaveFile::Present)) {
    throw std::runtime_error(fmt::format(
        "{}, which could not be loaded, cannot be kept aside, and is not written over", kFileName));
  }
  Files().Rename(temporary, filename);
  presentIsSound = true;
  Files().FlushFolder(filename.parent_path());
}

void LocalSaveWorker::CopyToBackup() {
  // By way of a name of its own, so that the backup too is wholly old or wholly new.
  const std::filesystem::path fresh = Beside(kBackupSuffix) += kTemporarySuffix;
  try {
    if (Files().Exists(filename)) {
      Link(filename, fresh);
      TakeName(fresh, PathOf(SaveFile::Backup));
    }
    backupCopyFails = false;
  } catch (const std::exception& failure) {
    if (!std::exchange(backupCopyFails, true)) {
      Log::Error("The save before this one cannot be kept as {}, so saving goes on without it: {}",
                 NameOf(SaveFile::Backup), failure.what());
    }
    // A copy that did not become the backup is of no use; should it stay, the next makes room for itself.
    try {
      Files().Remove(fresh);
    } catch (const std::system_error&) {
    }
  }
}

void LocalSaveWorker::KeepCopy(SaveFile file) {
  const std::filesystem::path faulty = PathOf(file);
  bool& owesCopy = owesCorruptCopy[static_cast<size_t>(file)];
  try {
    if (Files().Exists(faulty)) {
      // A name that no earlier failure has, so that none is lost.
      const std::filesystem::path aside = FreeName(Files(), std::filesystem::path(faulty) += kCorruptSuffix);
      try {
        Files().LinkOrCopy(faulty, aside);
      } catch (const std::exception&) {
        Files().Rename(faulty, aside);
      }
      Log::Warning("The save that could not be loaded is kept as {}", aside.string());
    }
    owesCopy = false;
  } catch (const std::exception& failure) {
    if (!std::exchange(owesCopy, true))
      Log::Error("{} could not be kept aside: {}", faulty.filename().string(), failure.what());
  }
}

std::filesystem::path LocalSaveWorker::PathOf(SaveFile file) const {
  return file == SaveFile::Present ? filename : Beside(kBackupSuffix);
}

std::filesystem::path LocalSaveWorker::Beside(std::string_view suffix) const {
  return std::filesystem::path(filename) += suffix;
}

}  // namespace Corvane::Saves
