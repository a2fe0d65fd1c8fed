#pragma once

#include <functional>

#include "engine/scene/object.h"
#include "engine/ui/font.h"
#include "engine/ui/sprite.h"
#include "game/ui/can_close.h"

namespace Corvane {
class Button;
class IInputProvider;
class Image;
class L10n;
class LocalizedText;
}  // namespace Corvane

namespace Corvane::Tarnwick {

class Interaction;

/// Shows what a tapped thing offers and lets the player accept it. Its object is active while it is open.
/// Its background is the world itself: a tap there closes it, unless that tap has given it something new.
class ClickablePopup : public Component, public ICanClose {
 public:
  void Init(IInputProvider& input, const L10n& texts);

  bool IsOpen() const { return Owner().IsActiveSelf(); }
  /// Replaces whatever it shows.
  void ProcessInteraction(const Interaction& interaction);
  void Close() override;

 private:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void KeepClearOfTap();
  void Accept();

  Sprite noCostSprite;
  Sprite blockSprite;
  Ref<Button> closeButton;
  Ref<Button> acceptButton;
  Ref<Image> buttonImage;
  Ref<LocalizedText> buttonText;
  Font positiveFont;
  Font negativeFont;
  Color positiveColor;
  Color negativeColor;
  Ref<LocalizedText> headerLabel;
  Ref<LocalizedText> sliderText;
  Ref<Image> contentImage;
  Ref<Object> sliderTick;  ///< This and the next are on show when it is usable, the other two when not.
  Ref<Object> sliderImage;
  Ref<Object> sliderCross;
  Ref<Object> sliderNeed;
  float tapClearance = 0;  ///< Canvas units that it keeps from the tap that opened it.

  const L10n* l10n = nullptr;
  float restingHeight = 0;
  std::function<void()> acceptAction;
  bool isUsable = false;
  int64_t shownFrame = -1;
  int64_t worldTapFrame = -1;
  Vec2 worldTap{0};

  FIELDS(ClickablePopup, (Component),
         (noCostSprite, blockSprite, closeButton, acceptButton, buttonImage, buttonText, positiveFont,
          negativeFont, positiveColor, negativeColor, headerLabel, sliderText, contentImage, sliderTick,
          sliderImage, sliderCross, sliderNeed),
         (tapClearance));
};

}  // namespace Corvane::Tarnwick
