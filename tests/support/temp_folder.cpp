/*
 * Makes a uniquely named folder under the system's temporary directory, resolves file names
 * against it and deletes the whole tree on destruction.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <fstream>

namespace Corvane {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "tarnwick-XXXXXX";
  // mkdtemp overwrites the X characters in place, so `pattern` holds the real name only after this
  // call.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
  path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

void TempFolder::Write(const std::filesystem::path& file, std::string_view contents) const {
  std::filesystem::create_directories((path / file).parent_path());
  std::ofstream(path / file, std::ios::binary) << contents;
}

std::string TempFolder::Read(const std::filesystem::path& file) const {
  std::ifstream stream(path / file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace Corvane
