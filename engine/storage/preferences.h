#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/engine.h"

namespace Corvane {

/// Texts by key that survive a restart. What changes in a frame is on the disk by the end of that frame, all
/// of it or none. Whenever the engine flushes, on leaving and on quitting, all are written again, changed or
/// not, so that a file removed while the game runs comes back. A write that fails is tried again at the next
/// change and the next flush; a run of failures is logged as one error, with each new cause as a warning,
/// and the write that ends it says so.
/// A file that cannot be read as one JSON object is set aside with an error line, and the preferences start
/// empty. In an object, a value that is not a text is dropped alone, with an error line that names its key;
/// so is a number too large for a double.
class Preferences {
 public:
  static constexpr const char* kFileName = "preferences.json";

  explicit Preferences(Engine& engine);

  static Preferences& Current() { return Engine::Current().Get<Preferences>(); }

  bool HasKey(std::string_view key) const { return values.contains(key); }
  std::optional<std::string> Find(std::string_view key) const;
  void Set(std::string_view key, std::string value);

  /// Writes them all now, changed or not.
  void Flush();

 private:
  void Load();
  void ReportFailure(const std::exception& failure);

  std::filesystem::path file;
  std::map<std::string, std::string, std::less<>> values;
  bool hasChanged = false;
  bool isFailing = false;
  std::string lastFailure;
  Connections connections;
};

}  // namespace Corvane
