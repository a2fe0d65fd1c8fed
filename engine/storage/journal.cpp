#include "engine/storage/journal.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace Corvane {

Journal::Journal(std::string_view fileName) : file(Engine::Current().Setup().dataFolder / fileName) {}

void Journal::Append(std::string_view lines) {
  IFileOperations& files = Platform::Current().Files();
  try {
    // Ahead of the lines, so that a file which cannot be moved grows no further.
    if (files.Size(file) > kFullBytes) {
      const std::filesystem::path old = file.string() + ".old";
      MakeRoom(files, old);
      files.Rename(file, old);
    }
    files.Append(file, lines);
    isFailing = false;
  } catch (const std::system_error& failure) {
    if (!std::exchange(isFailing, true))
      Log::Warning("{} cannot be written, and what it would hold is dropped: {}", file.string(),
                   failure.what());
  }
}

}  // namespace Corvane
