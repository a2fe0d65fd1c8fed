#include "engine/storage/file_operations.h"

#include <fmt/format.h>

namespace Corvane {

void ReplaceFile(IFileOperations& files, const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path temporary = file.string() + ".tmp";
  files.WriteAndFlush(temporary, bytes);
  files.Rename(temporary, file);
  files.FlushFolder(file.parent_path());
}

std::filesystem::path SetAside(IFileOperations& files, const std::filesystem::path& file) {
  std::filesystem::path aside = file.string() + ".damaged";
  for (int number = 2; files.Exists(aside); ++number)
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  files.Rename(file, aside);
  return aside;
}

}  // namespace Corvane
