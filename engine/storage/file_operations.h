#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane {

/// The steps that stored data is written and read with, each small enough for a test to make it fail.
/// A failure throws `std::system_error`. Any thread may call them. Nothing written goes through a link, so
/// that what is written stays in its folder; only reading follows links.
class IFileOperations {
 public:
  using Path = std::filesystem::path;

  virtual ~IFileOperations() = default;

  /// Whether anything has the name, a link that leads nowhere included.
  virtual bool Exists(const Path& file) = 0;
  /// How many bytes a regular file holds; 0 where the name has anything else, a link among them, or nothing.
  virtual size_t Size(const Path& file) = 0;
  /// Empty when nothing has the name. A file of more than `maxBytes` is a failure, and so is anything but a
  /// regular file, a link that leads nowhere among them.
  virtual std::optional<std::string> Read(const Path& file, size_t maxBytes) = 0;
  /// Creates the file, whose name must be free, and returns once the bytes are on the disk.
  virtual void WriteAndFlush(const Path& file, std::string_view bytes) = 0;
  /// Creates the file if need be. Does not wait for the disk, and never blocks: anything but a regular file
  /// is a failure, and so is a file with a second name, which may lie outside the folder.
  virtual void Append(const Path& file, std::string_view bytes) = 0;
  /// In one step, replacing `to` if it exists.
  virtual void Rename(const Path& from, const Path& to) = 0;
  /// Gives the contents of a regular file a second name, which must be free, and leaves `from` in place.
  virtual void LinkOrCopy(const Path& from, const Path& to) = 0;
  /// Removes a file, a link or an empty folder. A name that nothing has is no failure.
  virtual void Remove(const Path& file) = 0;
  /// Returns once the renames and removals in the folder are on the disk.
  virtual void FlushFolder(const Path& folder) = 0;
};

/// Whatever fails, and whenever the power goes, `file` is left wholly old or wholly new. Nothing at the
/// temporary name "file.tmp" stands in the way.
void ReplaceFile(IFileOperations& files, const std::filesystem::path& file, std::string_view bytes);

/// Frees a name for a new file: whatever has it is removed, and a folder that holds anything is set aside
/// with a warning. A name of the program's own must never be lost to something that a player or a crash
/// left there.
void MakeRoom(IFileOperations& files, const std::filesystem::path& name);

/// The first of "wanted", "wanted-2", "wanted-3" and so on that nothing has.
std::filesystem::path FreeName(IFileOperations& files, const std::filesystem::path& wanted);

/// Why writing into `folder` failed, in words that a player can act on: "the disk is full", "the folder …
/// may not be written to", or the system's own message.
std::string WhyWritingFails(const std::exception& failure, const std::filesystem::path& folder);

/// Renames a file that cannot be used to the first free name of "file.damaged", "file.damaged-2" and so on,
/// and returns that name.
std::filesystem::path SetAside(IFileOperations& files, const std::filesystem::path& file);

}  // namespace Corvane
