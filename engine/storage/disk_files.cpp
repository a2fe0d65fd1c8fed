#include "engine/storage/disk_files.h"

#include <array>
#include <cerrno>
#include <span>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Corvane {
namespace {

namespace fs = std::filesystem;

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags) : path(path) {
    try {
      descriptor = Call("open", [&] { return open(path.c_str(), flags | O_CLOEXEC, 0666); });
    } catch (const fs::filesystem_error& failure) {
      if ((flags & O_NOFOLLOW) && failure.code() == std::errc::too_many_symbolic_link_levels)
        throw fs::filesystem_error("cannot write through a link", path, failure.code());
      throw;
    }
  }
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor); }

  /// Empty at the end of the file.
  std::string_view Read(std::span<char> buffer) {
    const size_t count = Call("read", [&] { return read(descriptor, buffer.data(), buffer.size()); });
    return {buffer.data(), count};
  }

  void Write(std::string_view bytes) {
    while (!bytes.empty()) {
      bytes.remove_prefix(Call("write", [&] { return write(descriptor, bytes.data(), bytes.size()); }));
    }
  }

  void Flush() {
    Call("flush", [&] { return fsync(descriptor); });
  }

  /// Throws unless it is a regular file: a pipe or a device holds no stored data, and writing to one may
  /// never end.
  void ExpectRegular(const char* verb) const {
    if (!S_ISREG(Examine().st_mode)) {
      throw fs::filesystem_error(std::string("cannot ") + verb + " what is no regular file", path,
                                 std::make_error_code(std::errc::not_supported));
    }
  }

  /// Throws if the file has a second name: a hard link, which may lie outside the folder, so that what is
  /// written would show there too.
  void ExpectOneName() const {
    if (Examine().st_nlink != 1) {
      throw fs::filesystem_error("cannot write through a hard link", path,
                                 std::make_error_code(std::errc::too_many_links));
    }
  }

 private:
  /// Repeats a system call that a signal interrupted, and throws when it fails.
  template <class SystemCall>
  std::invoke_result_t<SystemCall> Call(const char* verb, SystemCall call) const {
    while (true) {
      if (const auto result = call(); result >= 0) return result;
      const std::error_code error(errno, std::generic_category());
      if (error != std::errc::interrupted)
        throw fs::filesystem_error(std::string("cannot ") + verb, path, error);
    }
  }

  struct stat Examine() const {
    struct stat facts{};
    Call("examine", [&] { return fstat(descriptor, &facts); });
    return facts;
  }

  fs::path path;
  int descriptor;
};

/// For a new file. Whatever has the name already is a failure, a link among them, so that no write leads out
/// of the folder.
constexpr int kCreate = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;

}  // namespace

bool DiskFiles::Exists(const Path& file) { return fs::exists(fs::symlink_status(file)); }

size_t DiskFiles::Size(const Path& file) {
  return fs::is_regular_file(fs::symlink_status(file)) ? fs::file_size(file) : 0;
}

std::optional<std::string> DiskFiles::Read(const Path& file, size_t maxBytes) {
  if (!Exists(file)) return std::nullopt;
  // A link that leads nowhere has the name all the same: what is there is no file, rather than none.
  if (!fs::exists(file)) {
    throw fs::filesystem_error("cannot read a link that leads nowhere", file,
                               std::make_error_code(std::errc::no_such_file_or_directory));
  }
  // Opening a pipe or a device waits for whatever is at its other end; they hold no stored data.
  OpenFile source(file, O_RDONLY | O_NONBLOCK);
  source.ExpectRegular("read");
  std::string bytes;
  std::array<char, 16 * 1024> buffer;
  while (bytes.size() <= maxBytes) {
    const std::string_view piece = source.Read(buffer);
    if (piece.empty()) return bytes;
    bytes += piece;
  }
  throw fs::filesystem_error("cannot read", file, std::make_error_code(std::errc::file_too_large));
}

void DiskFiles::WriteAndFlush(const Path& file, std::string_view bytes) {
  OpenFile target(file, kCreate);
  target.Write(bytes);
  target.Flush();
}

void DiskFiles::Append(const Path& file, std::string_view bytes) {
  // Opening a pipe that nobody reads fails at once, and one that somebody reads is refused before a byte.
  OpenFile target(file, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK);
  target.ExpectRegular("append to");
  target.ExpectOneName();
  target.Write(bytes);
}

void DiskFiles::Rename(const Path& from, const Path& to) { fs::rename(from, to); }

void DiskFiles::LinkOrCopy(const Path& from, const Path& to) {
  // A second name for a link would be a second link, and a pipe or a device holds nothing to keep.
  if (!fs::is_regular_file(fs::symlink_status(from))) {
    throw fs::filesystem_error("cannot copy what is no regular file", from,
                               std::make_error_code(std::errc::not_supported));
  }
  std::error_code noLink;
  fs::create_hard_link(from, to, noLink);
  if (!noLink) return;
  // Some file systems, those of memory cards among them, have no links.
  OpenFile source(from, O_RDONLY | O_NONBLOCK);
  source.ExpectRegular("copy");
  OpenFile target(to, kCreate);
  std::array<char, 16 * 1024> buffer;
  for (std::string_view piece = source.Read(buffer); !piece.empty(); piece = source.Read(buffer))
    target.Write(piece);
  target.Flush();
}

void DiskFiles::Remove(const Path& file) { fs::remove(file); }

void DiskFiles::FlushFolder(const Path& folder) { OpenFile(folder, O_RDONLY | O_DIRECTORY).Flush(); }

}  // namespace Corvane
