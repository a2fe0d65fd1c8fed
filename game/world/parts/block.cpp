/*
 * Links masters to the slaves they guard; a slave's blocked state lives in its own saved flag,
 * which the master switches.
 */
#include "game/world/parts/block.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "game/saves/environment_save.h"

namespace Corvane::Tarnwick {

void BlockSlave::Init(EnvironmentSave& save) { isOpen = save.IsOpenIdBool(id); }

Vec3 BlockSlave::BlockPosition() const { return (master ? master->Owner() : Owner()).Position(); }

void BlockMaster::Awake() {
  // A slave listed by several masters keeps the last one to awake, and BlockPosition then points
  // there.
  for (const Ref<BlockSlave>& slave : targets) slave->master = this;
}

void BlockMaster::UnblockSlaves() {
  for (const Ref<BlockSlave>& slave : targets) {
    // Entries that no longer refer to a slave are skipped.
    if (slave) slave->Unblock();
  }
}

void BlockMaster::ForceBlockSlaves() {
  for (const Ref<BlockSlave>& slave : targets) {
    if (slave) slave->ForceBlock();
  }
}

bool BlockMaster::IsBlocking(const BlockSlave& slave) const {
  return std::ranges::find(targets, &slave, &Ref<BlockSlave>::Get) != targets.end();
}

}  // namespace Corvane::Tarnwick
