#pragma once

#include "game/world/outlines/outliner_info.h"

namespace Corvane::Tarnwick {

class Base;
class BlockSlave;
class Instrument;
class Resource;
class ResourceContainer;

struct OutlineFacts {
  bool isBlockedBy = false;
  bool isUnlocked = false;
  bool isTaskIssued = false;
  const BlockSlave* block = nullptr;
  const ResourceContainer* resources = nullptr;
};

/// Decides what an outline says: none when there is nothing to do, red when the player cannot yet, white when
/// they can, blinking while the work is on order, yellow while loot is left.
class OutlinerInfoService {
 public:
  void Init(Base& camp) { base = &camp; }

  static OutlineColor Any(const OutlineFacts& facts);
  static OutlineColor WithInstrument(const OutlineFacts& facts, const Instrument& instrument);
  OutlineColor WithResource(const OutlineFacts& facts, const Resource* resource, int quantityRequired) const;

 private:
  Base* base = nullptr;
};

}  // namespace Corvane::Tarnwick
