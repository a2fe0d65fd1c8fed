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
    descriptor = Call("open", [&] { return open(path.c_str(), flags | O_CLOEXEC, 0666); });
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

  bool IsRegular() const {
    struct stat facts{};
    Call("examine", [&] { return fstat(descriptor, &facts); });
    return S_ISREG(facts.st_mode);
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

  fs::path path;
  int descriptor;
};

}  // namespace

bool DiskFiles::Exists(const Path& file) { return fs::exists(file); }

std::optional<std::string> DiskFiles::Read(const Path& file, size_t maxBytes) {
  if (!fs::exists(file)) return std::nullopt;
  // Opening a pipe or a device waits for whatever is at its other end; they hold no stored data.
  OpenFile source(file, O_RDONLY | O_NONBLOCK);
  if (!source.IsRegular()) {
    throw fs::filesystem_error("cannot read what is no regular file", file,
                               std::make_error_code(std::errc::not_supported));
  }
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
  OpenFile target(file, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK);
  target.Write(bytes);
  target.Flush();
}

size_t DiskFiles::Append(const Path& file, std::string_view bytes) {
  OpenFile(file, O_WRONLY | O_CREAT | O_APPEND).Write(bytes);
  return fs::file_size(file);
}

void DiskFiles::Rename(const Path& from, const Path& to) { fs::rename(from, to); }

void DiskFiles::LinkOrCopy(const Path& from, const Path& to) {
  std::error_code noLink;
  fs::create_hard_link(from, to, noLink);
  if (!noLink) return;
  // Some file systems, those of memory cards among them, have no links.
  fs::copy_file(from, to);
  OpenFile(to, O_RDONLY).Flush();
}

void DiskFiles::Remove(const Path& file) { fs::remove(file); }

void DiskFiles::FlushFolder(const Path& folder) { OpenFile(folder, O_RDONLY | O_DIRECTORY).Flush(); }

}  // namespace Corvane
