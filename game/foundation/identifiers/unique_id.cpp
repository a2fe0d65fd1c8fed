/*
 * Takes an identifier from the data or from the node's stamp and claims it there, or draws a
 * random one on demand.
 */
#include "game/foundation/identifiers/unique_id.h"

#include "engine/assets/data_node.h"
#include "engine/scene/engine.h"

namespace Corvane::Tarnwick {

const std::string& UniqueID::Value() const {
  // The draw is stored in the mutable field, so later reads give the same text.
  if (value.empty()) value = Random().Guid();
  return value;
}

void UniqueID::Regenerate() { value = Random().Guid(); }

void UniqueID::ReadData(const DataNode& node) {
  value = node.AsText();
  if (value.empty()) node.Fail("must not be empty");
  node.ClaimId(value);
}

void UniqueID::ReadAbsent(const DataNode& node) {
  value = node.StampedId();
  node.ClaimId(value);
}

}  // namespace Corvane::Tarnwick
