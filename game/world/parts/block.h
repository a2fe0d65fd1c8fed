#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/foundation/identifiers/unique_id.h"
#include "game/saves/id_values.h"

namespace Corvane::Tarnwick {

class BlockMaster;
class EnvironmentSave;

/// Keeps its object closed, and outlined in red, until the `BlockMaster` that lists it lets go.
class BlockSlave : public Component {
 public:
  void Init(EnvironmentSave& save);

  const UniqueID& ID() const { return id; }
  bool IsBlocked() const { return !isOpen.Value(); }
  const Ref<BlockMaster>& Master() const { return master; }
  /// Where a tap on the blocked object sends the camera.
  Vec3 BlockPosition() const;

  void Unblock() { isOpen.Set(true); }
  void ForceBlock() { isOpen.Set(false); }

 private:
  friend class BlockMaster;

  UniqueID id;

  Ref<BlockMaster> master;
  IdBoolCached isOpen;

  FIELDS(BlockSlave, (Component), (), (id));
};

/// Guards other objects. It introduces itself to them, so data states the relation only here.
class BlockMaster : public Component {
 public:
  void UnblockSlaves();
  void ForceBlockSlaves();
  bool IsBlocking(const BlockSlave& slave) const;

 private:
  void Awake() override;

  std::vector<Ref<BlockSlave>> targets;

  FIELDS(BlockMaster, (Component), (), (targets));
};

}  // namespace Corvane::Tarnwick
