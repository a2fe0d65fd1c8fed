/*
 * Polls the service each frame and mirrors its countdown: the root is visible while the slider is
 * above 0, and the image fills with it. Init must come before the first Update, which reads the
 * service.
 */
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "game/economy/ads/interstitials_service.h"

namespace Corvane::Tarnwick {

/// Shows the countdown to an interstitial.
class InterstitialsPopup : public Component {
 public:
  void Init(const InterstitialsService& interstitials) { service = &interstitials; }

 private:
  void Update() override {
    root->SetActive(service->Slider() > 0);
    fillImage->SetFill(service->Slider());
  }

  Ref<Object> root;
  Ref<Image> fillImage;
  const InterstitialsService* service = nullptr;

  FIELDS(InterstitialsPopup, (Component), (root, fillImage), ());
};

}  // namespace Corvane::Tarnwick
