#pragma once

#include "engine/tween/ease.h"
#include "framework/core/binding/provider.h"
#include "framework/lootbox/loot_box.h"

namespace Corvane {
class Image;
class Text;
}  // namespace Corvane

namespace Corvane::Tarnwick {

/// A box that bounces in, and shrinks away for good.
class BaseLootBoxView : public LootBoxes::LootBoxView {
 public:
  void Open(std::function<void()> callback) override;
  void Hide(std::function<void()> callback) override;

 private:
  float bounceAnimationScaleSmall = 0.8f;
  float bounceAnimationScaleLarge = 1.2f;
  /// Seconds of each step of the bounce.
  float bounceAnimationDuration = 0.2f;
  Ease bounceAnimationEase = Ease::InOutSine;

  FIELDS(BaseLootBoxView, (LootBoxes::LootBoxView), (),
         (bounceAnimationScaleSmall, bounceAnimationScaleLarge, bounceAnimationDuration,
          bounceAnimationEase));
};

/// Holds the model of one box at a time under its object.
class LootBoxViewParent : public SceneProvided<LootBoxViewParent> {
 public:
  LootBoxes::LootBoxView* LootBoxViewInstance() const { return instance.Get(); }
  LootBoxes::LootBoxView& CreateView(const LootBoxes::LootBox& box);

 private:
  Ref<LootBoxes::LootBoxView> instance;

  FIELDS(LootBoxViewParent, (SceneProvided), (), ());
};

/// One result of a roll.
class LootView : public Component {
 public:
  void Initialize(const LootBoxes::LootResult& result);
  void SetCovered(bool isCovered);

 private:
  Ref<Image> icon;
  Ref<Image> blind;
  Ref<Text> value;

  FIELDS(LootView, (Component), (icon, blind, value), ());
};

}  // namespace Corvane::Tarnwick
