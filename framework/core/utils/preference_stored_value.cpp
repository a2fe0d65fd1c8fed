/*
 * Reads and writes an entry's text, asking for the current preferences on each call instead of
 * keeping a reference.
 */
#include "framework/core/utils/preference_stored_value.h"

#include "engine/storage/preferences.h"

namespace Corvane {

std::optional<std::string> PreferenceEntry::ReadText() const { return Preferences::Current().Find(fullKey); }

void PreferenceEntry::WriteText(const std::string& text) const { Preferences::Current().Set(fullKey, text); }

}  // namespace Corvane
