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

class ISaveIoWorker : public ISaveIoReader, public ISaveIoWriter {
 public:
  /// Reads the save before the present one.
  virtual ISaveIoReader& Backup() = 0;
  /// Keeps a copy of the present save, which has proved faulty, and never lets it replace the backup.
  virtual void KeepAsCorrupt() = 0;
};

}  // namespace Corvane::Saves
