#pragma once

#include <map>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/object.h"

namespace Corvane {

/// Puts `prefix(target, number)` in front of every name that several share, numbering those from 1.
template <class Target, class Prefix>
void QualifyNamesakes(std::vector<Target>& targets, Prefix prefix) {
  std::map<std::string, std::vector<Target*>> byName;
  for (Target& target : targets) byName[target.name].push_back(&target);
  for (const auto& [name, namesakes] : byName) {
    if (namesakes.size() < 2) continue;
    int number = 0;
    for (Target* target : namesakes) target->name = fmt::format("{}/{}", prefix(*target, ++number), name);
  }
}

/// Tells namesakes apart by the parent of `objectOf(target)`, and failing that by a number.
template <class Target, class ObjectOf>
void MakeNamesUnique(std::vector<Target>& targets, ObjectOf objectOf) {
  QualifyNamesakes(targets, [&](const Target& target, int) {
    const Object* parent = objectOf(target).Parent();
    return parent ? parent->name : "";
  });
  QualifyNamesakes(targets, [](const Target&, int number) { return number; });
}

}  // namespace Corvane
