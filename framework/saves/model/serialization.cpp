/*
 * Takes both format versions from the SerializationVersion asset, asking the current Resources on
 * each call and keeping no copy here.
 */
#include "framework/saves/model/serialization.h"

#include "engine/assets/resources.h"

namespace Corvane::Saves::Serialization {
namespace {

const SerializationVersion& Versions() {
  return Resources::Current().Load<SerializationVersion>("Settings/SerializationVersion");
}

}  // namespace

int CurrentVersion() { return Versions().currentVersion; }

int MinimumVersion() { return Versions().minimumVersion; }

}  // namespace Corvane::Saves::Serialization
