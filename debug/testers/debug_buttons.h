#pragma once

#include "engine/scene/object.h"

namespace Corvane {
class Image;
}

namespace Corvane::Tarnwick {

class AirdropService;

class AirdropDebug : public Component {
 public:
  void Init(AirdropService& service) { airdropService = &service; }

  void OnClick();

 private:
  AirdropService* airdropService = nullptr;

  FIELDS(AirdropDebug, (Component), (), ());
};

/// Switches the clock between its target scale and the one that it found. The image's own colour means on.
class TimeScaleToggle : public Component {
 public:
  void Toggle();

 private:
  static constexpr Color kOffColor{0.2f, 0.2f, 0.2f, 0.8f};

  void Awake() override;

  Ref<Image> image;
  float targetTimeScale = 1;

  Color onColor;
  float foundTimeScale = 1;
  bool isOn = false;

  FIELDS(TimeScaleToggle, (Component), (image, targetTimeScale), ());
};

/// Would open the ad service's own debugger. It has none, so the button removes itself.
class MediationSdkButton : public Component {
  void Awake() override { Owner().Destroy(); }

  FIELDS(MediationSdkButton, (Component), (), ());
};

}  // namespace Corvane::Tarnwick
