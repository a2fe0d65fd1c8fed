#pragma once

#include <filesystem>
#include <string_view>

namespace Corvane {

/// A new empty folder that is removed with this object.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return path; }
  /// Creates the folders on the way.
  void Write(const std::filesystem::path& file, std::string_view contents) const;
  /// Empty when there is no such file.
  std::string Read(const std::filesystem::path& file) const;

 private:
  std::filesystem::path path;
};

}  // namespace Corvane
