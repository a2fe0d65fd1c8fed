#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/future.h"

namespace Corvane::Saves {

/// In both interfaces `key` names a save slot; a store with one slot ignores it.
class ISaveIoReader {
 public:
  virtual ~ISaveIoReader() = default;
  /// No bytes when there is no save. A save that cannot be read throws, or fails the result.
  virtual Future<std::optional<std::string>> Read(std::string_view key = {}) = 0;
};

class ISaveIoWriter {
 public:
  virtual ~ISaveIoWriter() = default;
  /// False when writing failed, which is logged and leaves a whole save behind.
  virtual Future<bool> Write(std::string_view data, std::string_view key = {}) = 0;
};

/// The two saves that a store keeps: the present one and the one before it.
enum class SaveFile { Present, Backup };

/// Each write makes the present save the backup, as long as both are sound.
class ISaveIoWorker : public ISaveIoReader, public ISaveIoWriter {
 public:
  /// Reads the save before the present one.
  virtual ISaveIoReader& Backup() = 0;
  /// Keeps a copy of a save that has proved faulty, and takes it out of the round: the present one never
  /// becomes the backup, and a faulty backup is replaced only once it is kept.
  virtual void KeepAsCorrupt(SaveFile file) = 0;
  /// The name of the file, for what the log says of it.
  virtual std::string NameOf(SaveFile file) const = 0;
};

}  // namespace Corvane::Saves
