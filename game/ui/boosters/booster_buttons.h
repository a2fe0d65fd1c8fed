#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Corvane {
class Button;
class LocalizedText;
class RectTransform;
}  // namespace Corvane

namespace Corvane::Tarnwick {

class ABooster;
class PawnsService;

/// Offers a booster, and counts down while it runs. `root` is hidden while there is none to be had.
class ABoosterButton : public Component {
 public:
  void Init(PawnsService& service) { pawnsService = &service; }

  RectTransform& GetRectTransform() const;
  /// Sweeps a shine across the button, if the booster can be bought.
  void PlayHighlightAnimation();

 protected:
  void OnEnable() override;

  virtual bool CanBuy() const = 0;
  virtual ABooster& Booster() const = 0;
  /// Picks the look for the booster's present state.
  virtual void UpdateInfo() = 0;

  void ShowUnavailable();
  void ShowOffer(std::string_view label);
  void ShowCountdown();
  void ShowLabel(std::string_view label, bool isOffer);

  PawnsService* pawnsService = nullptr;

 private:
  void LateUpdate() override;

  Ref<Object> root;
  Ref<Object> adsInfo;
  Ref<Object> adsIcon;
  Ref<Button> button;
  Ref<LocalizedText> infoTxt;
  Ref<RectTransform> highlight;
  float highlightDuration = 0;  ///< Seconds.
  float startHighlightPos = 0;
  float endHighlightPos = 0;

  bool isCountingDown = false;
  std::optional<int> shownSeconds;
  Tween sweep;

  FIELDS(ABoosterButton, (Component),
         (root, adsInfo, adsIcon, button, infoTxt, highlight, highlightDuration, startHighlightPos,
          endHighlightPos),
         ());
};

class SpeedUpButton : public ABoosterButton {
 private:
  void OnEnable() override;
  bool CanBuy() const override;
  ABooster& Booster() const override;
  void UpdateInfo() override;

  Ref<Object> allottedTimePanel;
  Ref<LocalizedText> allottedTimeTxt;

  FIELDS(SpeedUpButton, (ABoosterButton), (allottedTimePanel, allottedTimeTxt), ());
};

class ReinforcementButton : public ABoosterButton {
 private:
  void OnEnable() override;
  bool CanBuy() const override;
  ABooster& Booster() const override;
  void UpdateInfo() override;

  FIELDS(ReinforcementButton, (ABoosterButton), (), ());
};

}  // namespace Corvane::Tarnwick
