#include "framework/saves/file/local_save_worker.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/storage/file_operations.h"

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

}  // namespace

LocalSaveWorker::LocalSaveWorker() : filename(Engine::Current().Setup().dataFolder / kFileName) {}

Future<std::optional<std::string>> LocalSaveWorker::Read(std::string_view) { return ReadWhole(filename); }

Future<std::optional<std::string>> LocalSaveWorker::BackupReader::Read(std::string_view) {
  return ReadWhole(worker.Beside(kBackupSuffix));
}

Future<bool> LocalSaveWorker::Write(std::string_view data, std::string_view) {
  return Future<bool>::Completed(Log::Guard([&] { SafeWriteFile(data); }));
}

void LocalSaveWorker::KeepAsCorrupt() {
  fileIsCorrupt = true;
  owesCorruptCopy = !Log::Guard([&] { CopyTo(kCorruptSuffix); });
}

void LocalSaveWorker::SafeWriteFile(std::string_view data) {
  const std::filesystem::path temporary = Beside(kTemporarySuffix);
  Files().WriteAndFlush(temporary, data);
  // The old save is copied rather than moved away, so that its name is never without a file.
  if (!fileIsCorrupt) CopyTo(kBackupSuffix);
  if (owesCorruptCopy) Log::Guard([&] { CopyTo(kCorruptSuffix); });
  Files().Rename(temporary, filename);
  fileIsCorrupt = owesCorruptCopy = false;
  Files().FlushFolder(filename.parent_path());
}

void LocalSaveWorker::CopyTo(std::string_view suffix) const {
  if (!Files().Exists(filename)) return;
  Files().Remove(Beside(suffix));
  Files().LinkOrCopy(filename, Beside(suffix));
}

std::filesystem::path LocalSaveWorker::Beside(std::string_view suffix) const {
  return std::filesystem::path(filename) += suffix;
}

}  // namespace Corvane::Saves
