#pragma once

#include <span>

#include "engine/core/event.h"
#include "game/foundation/settings/resource_amounts.h"
#include "game/world/parts/promise.h"

namespace Corvane::Tarnwick {

/// Resources that wait for pawns to haul them: an airdrop, an expedition's loot, a farm's food, tower parts.
///
/// A haul is `Claim` (reserved), `Loan` (picked up: off the display) and `ApplyLoan` (arrived: gone). The
/// claim lasts until the end, and only the last step changes the contents, which are part of a save section.
/// So a load on its way is saved where it came from. For each resource, loaned <= claimed <= contents.
class KeyedSource {
 public:
  KeyedSource() = default;
  KeyedSource(const KeyedSource&) = delete;

  int Count(const Resource* resource, bool includeClaimed) const;
  int DisplayCount(const Resource* resource) const { return contents->Get(resource) - loaned.Get(resource); }
  bool IsEmpty() const;

  Promise<Resource> Claim(const Resource* resource, int quantity);
  void Loan(const Promise<Resource>& claim);
  void ApplyLoan(const Promise<Resource>& claim);
  /// Gives back a claim that was never picked up.
  void CancelClaim(const Promise<Resource>& claim);
  /// Gives back what was picked up, and its claim too.
  void CancelLoan(const Promise<Resource>& claim);

  Event<> ResourcesChangedEvent;
  /// After `ResourcesChangedEvent`, when a haul has arrived.
  Event<> ResourcesDecreasedEvent;
  Event<> DisplayResourcesChangedEvent;

 protected:
  ~KeyedSource() = default;

  /// Keeps its contents in `saved` from now on, with an entry for each of `resources`. Others, which no pawn
  /// would ever come for, are logged and dropped.
  void Attach(ResourceAmounts& saved, std::span<const Resource* const> resources);
  /// Also logs and drops what it was not attached for.
  void Add(const ResourceAmounts& amounts);
  const ResourceAmounts& Contents() const { return *contents; }

 private:
  ResourceAmounts* contents = nullptr;
  ResourceAmounts claimed;
  ResourceAmounts loaned;
};

}  // namespace Corvane::Tarnwick
