/*
 * Implements flags that are true while an identifier is present in a save section, and passes a
 * change on only when the value differs.
 */
#include "game/saves/id_values.h"

#include <algorithm>

namespace Corvane::Tarnwick {

IdBool::IdBool(const IIdProvider& idProvider, Getter getter, Changer adder, Changer remover)
    : idProvider(&idProvider),
      getter(std::move(getter)),
      adder(std::move(adder)),
      remover(std::move(remover)) {}

IdBool::IdBool(const IIdProvider& idProvider, std::vector<std::string>& ids)
    : IdBool(
          idProvider, [&ids](const std::string& id) { return std::ranges::count(ids, id) > 0; },
          [&ids](const std::string& id) { ids.push_back(id); },
          [&ids](const std::string& id) { std::erase(ids, id); }) {}

void IdBool::Set(bool value) {
  // Value is qualified so that a cached flag compares with the section, not with its own copy.
  if (value != IdBool::Value()) (value ? adder : remover)(idProvider->Value());
}

void IdBoolCached::Set(bool value) {
  if (value == cachedValue) return;
  // The section changes first, so if that throws, the cache keeps its old value.
  IdBool::Set(value);
  cachedValue = value;
}

}  // namespace Corvane::Tarnwick
