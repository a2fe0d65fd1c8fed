#include "engine/storage/journal.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace Corvane {

Journal::Journal(std::string_view fileName) : file(Engine::Current().Setup().dataFolder / fileName) {}

void Journal::Append(std::string_view lines) const {
  IFileOperations& files = Platform::Current().Files();
  try {
    if (files.Append(file, lines) > kFullBytes) files.Rename(file, file.string() + ".old");
  } catch (const std::system_error& failure) {
    Log::Warning("{}", failure.what());
  }
}

}  // namespace Corvane
