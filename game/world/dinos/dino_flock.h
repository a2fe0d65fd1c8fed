#pragma once

#include "game/world/dinos/hunt.h"
#include "game/world/objects/container.h"

namespace Corvane::Tarnwick {

/// The raptors under it, which guard what its `BlockMaster` lists. Of the hunt and the harvest, only the end
/// and the raptors whose food has spilled are saved: a restart before the end finds the others alive and on
/// guard again.
class DinoFlock : public AUnlockable<> {
 public:
  std::unique_ptr<Interaction> GetInteraction() override;
  OutlineColor GetColor() const override;
  bool Available() const;

  Vec3 HuntPosition() const { return huntPoint->Position(); }
  Vec3 CenterPosition() const { return centerPosition; }
  bool IsBeingHunted() const { return hunt != nullptr; }
  bool WasHunted() const { return harvest || WasHarvested(); }
  bool WasHarvested() const { return IsOpen(); }
  /// Null outside the hunt, and before the harvest.
  Hunt* GetHunt() const { return hunt.get(); }
  DinoHarvest* Harvest() const { return harvest.get(); }

  /// The flock lets go of the hunt when it is over; the hunter keeps it for as long as it asks for targets.
  std::shared_ptr<Hunt> StartHunt();
  /// For a hunter that gives up: the next one goes on with the raptors that are left.
  void CancelHunt() { hunt.reset(); }

  void Validate() const override;

  const Event<>& ClickEvent = ClickedEvent;

 private:
  void Awake() override;
  void Start() override;
  void CreateTask() override;
  void OnHuntFinish();
  void OnHarvestFinish();

  Ref<Object> huntPoint;

  /// Those whose food has not spilled.
  std::vector<Ref<Raptor>> raptors;
  Vec3 centerPosition{0};
  std::shared_ptr<Hunt> hunt;
  std::unique_ptr<DinoHarvest> harvest;

  FIELDS(DinoFlock, (AUnlockable), (huntPoint), ());
};

}  // namespace Corvane::Tarnwick
