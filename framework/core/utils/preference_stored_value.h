#pragma once

#include <functional>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "framework/core/utils/stored_text.h"

namespace Corvane {

/// One text in the preferences, under "local:" and the owner's key.
class PreferenceEntry {
 public:
  const std::string& FullKey() const { return fullKey; }

 protected:
  explicit PreferenceEntry(const std::string& key) : fullKey("local:" + key) {}

  std::optional<std::string> ReadText() const;
  void WriteText(const std::string& text) const;

 private:
  std::string fullKey;
};

/// A bool, int, text or named enumeration that outlasts the app. The store is read once, on construction;
/// a missing or unreadable text is replaced by the default, an unreadable one with an error line that names
/// the key. `onValueChanged` is called with the restored
/// value before the constructor returns, and after every write, also of an equal value.
template <class T>
class PreferenceStoredValue : public PreferenceEntry {
 public:
  using Callback = std::function<void(const T&)>;

  PreferenceStoredValue(const std::string& key, T defaultValue)
      : PreferenceStoredValue(key, [](const T&) {}, std::move(defaultValue)) {}

  PreferenceStoredValue(const std::string& key, Callback callback, T defaultValue)
      : PreferenceEntry(key), onValueChanged(std::move(callback)), value(std::move(defaultValue)) {
    if (!TryRestore()) WriteText(StoredText::From(value));
    onValueChanged(value);
  }

  const T& Value() const { return value; }

  void SetValue(T newValue) {
    value = std::move(newValue);
    WriteText(StoredText::From(value));
    onValueChanged(value);
  }

 private:
  bool TryRestore() {
    const std::optional<std::string> text = ReadText();
    if (!text) return false;
    try {
      StoredText::Read(*text, value);
      return true;
    } catch (const std::invalid_argument& problem) {
      Log::Error("Failed to convert type {} to string: \"{}\" holds \"{}\", which {}",
                 FullTypeName(typeid(T)), FullKey(), *text, problem.what());
      return false;
    }
  }

  Callback onValueChanged;
  T value;
};

}  // namespace Corvane
