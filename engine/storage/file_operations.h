#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane {

/// The steps that stored data is written and read with, each small enough for a test to make it fail.
/// A failure throws `std::system_error`. Any thread may call them.
class IFileOperations {
 public:
  using Path = std::filesystem::path;

  virtual ~IFileOperations() = default;

  virtual bool Exists(const Path& file) = 0;
  /// Empty when there is no such file. A file of more than `maxBytes` is a failure.
  virtual std::optional<std::string> Read(const Path& file, size_t maxBytes) = 0;
  /// Creates or empties the file, and returns once the bytes are on the disk.
  virtual void WriteAndFlush(const Path& file, std::string_view bytes) = 0;
  /// Does not wait for the disk. Returns the new size of the file.
  virtual size_t Append(const Path& file, std::string_view bytes) = 0;
  /// In one step, replacing `to` if it exists.
  virtual void Rename(const Path& from, const Path& to) = 0;
  /// Gives the contents a second name, which must be free, and leaves `from` in place.
  virtual void LinkOrCopy(const Path& from, const Path& to) = 0;
  /// A file that is not there is no failure.
  virtual void Remove(const Path& file) = 0;
  /// Returns once the renames and removals in the folder are on the disk.
  virtual void FlushFolder(const Path& folder) = 0;
};

/// Whatever fails, and whenever the power goes, `file` is left wholly old or wholly new.
void ReplaceFile(IFileOperations& files, const std::filesystem::path& file, std::string_view bytes);

/// Renames a file that cannot be used to the first free name of "file.damaged", "file.damaged-2" and so on,
/// and returns that name.
std::filesystem::path SetAside(IFileOperations& files, const std::filesystem::path& file);

}  // namespace Corvane
