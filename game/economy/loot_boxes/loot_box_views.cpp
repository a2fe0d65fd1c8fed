/*
 * Animates the model of a box, replaces one model with the next, and fills in the views of single
 * results. `Open` and `Hide` only start their tweens and report the end by callback, which
 * `LootBoxWindow` waits for.
 */
#include "game/economy/loot_boxes/loot_box_views.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Corvane::Tarnwick {

void BaseLootBoxView::Open(std::function<void()> callback) {
  Owner().SetLocalScale(Vec3(0));
  // With the default fields the scale goes from 0 to 1 in 0.1 s, then to 0.8, 1.2 and 1 in 0.2 s
  // each: 0.7 s in all.
  const Sequence opening = Sequence(*this).Append(Tweens::Scale(Owner(), 1, bounceAnimationDuration / 2));
  for (const float scale : {bounceAnimationScaleSmall, bounceAnimationScaleLarge, 1.0f}) {
    opening.Append(Tweens::Scale(Owner(), scale, bounceAnimationDuration).SetEase(bounceAnimationEase));
  }
  opening.OnComplete(std::move(callback));
}

void BaseLootBoxView::Hide(std::function<void()> callback) {
  Tweens::Scale(Owner(), 0, bounceAnimationDuration)
      .SetEase(bounceAnimationEase)
      .OnComplete([this, callback = std::move(callback)] {
        callback();
        Owner().Destroy();
      });
}

LootBoxes::LootBoxView& LootBoxViewParent::CreateView(const LootBoxes::LootBox& box) {
  // A window still playing the old model stops waiting for it once it is gone.
  if (instance) instance->Owner().Destroy();
  instance = box.View().Instantiate(Owner());
  return *instance;
}

void LootView::Initialize(const LootBoxes::LootResult& result) {
  icon->SetSprite(result.lootType->Icon());
  value->SetText(std::to_string(result.count));
}

void LootView::SetCovered(bool isCovered) { blind->Owner().SetActive(isCovered); }

}  // namespace Corvane::Tarnwick
