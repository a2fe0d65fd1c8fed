#pragma once

#include "game/foundation/identifiers/unique_id.h"
#include "game/saves/id_values.h"
#include "game/world/objects/world_object.h"
#include "game/world/parts/promise.h"

namespace Corvane::Tarnwick {

class EnvironmentSave;

/// Bars the way until a pawn brings its key.
///
/// It counts as open from the start of its set piece, and its saved look turns final at the end, in the frame
/// in which the key is spent. One that is found open without that look was interrupted, and finishes as the
/// scene starts.
class Obstacle : public AClickable<> {
 public:
  void Init(EnvironmentSave& save, Base& camp, OutlinerInfoService& outlinerInfoService);

  std::unique_ptr<Interaction> GetInteraction() override;
  OutlineColor GetColor() const override;

  const Resource* Key() const { return resourceType; }
  const Resource* GetResource() const { return resourceType; }
  bool IsOpen() const { return isOpen.Value(); }
  bool IsFree() const { return isFree; }
  bool IsFinishCloseAnimation() const { return isFinishCloseAnimation; }
  Vec3 InteractivePoint() const { return interactivePoint->Position(); }
  Vec3 ColliderCenter() const { return colliderCenter ? colliderCenter->Position() : InteractivePoint(); }

  /// Of its key. It takes no more taps.
  Promise<Resource> Claim();
  void Deliver(const Promise<Resource>& claim);
  /// For a pawn that gives up: a shut obstacle waits for the next one, an open one finishes at once.
  void Release();

  /// Opens it, plays the `IAnimation` beside it and makes its drop; with `autoSave` it ends with `Save`.
  Coroutine PlayAnimation(bool autoSave);
  void Save();

  void Validate() const override;

  const Event<>& ClickEvent = ClickedEvent;

 protected:
  virtual void AfterSave() {}

 private:
  void Start() override;
  void CreateTask() override;
  void DropOnce();
  void FinishAtOnce();
  Coroutine FinishInterruptedOpening();

  UniqueID id;
  Ref<Object> interactivePoint;
  Ref<Object> colliderCenter;
  const Resource* resourceType = nullptr;
  int resourceQuantity = 1;

  Base* base = nullptr;
  OutlinerInfoService* outlinerInfo = nullptr;
  IdBoolCached isOpen;
  bool isFree = true;
  bool isFinishCloseAnimation = false;

  FIELDS(Obstacle, (AClickable), (interactivePoint, resourceType), (id, colliderCenter, resourceQuantity));
};

/// An obstacle whose `ZoneBlocker` opens the next zone.
class ZoneObstacle : public Obstacle {
 public:
  void Validate() const override;

 private:
  void AfterSave() override;

  FIELDS(ZoneObstacle, (Obstacle), (), ());
};

}  // namespace Corvane::Tarnwick
