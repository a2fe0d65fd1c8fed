#pragma once

#include "engine/scene/object.h"
#include "game/ui/can_close.h"

namespace Corvane::Consent {
class GDPRSettings;
}

namespace Corvane::Tarnwick {

class OpenUrl;

/// The settings of the main screen. Opening them stops the game clock; closing sets its scale to 1.
class SettingsWindow : public Component, public ICanClose {
 public:
  void Init(const Consent::GDPRSettings& consent);

  bool IsOpen() const { return root->IsActiveSelf(); }
  void Open();
  void Close() override;

 private:
  Ref<Object> root;
  Ref<OpenUrl> termsOfService;
  Ref<OpenUrl> privacyPolicy;

  FIELDS(SettingsWindow, (Component), (root, termsOfService, privacyPolicy), ());
};

}  // namespace Corvane::Tarnwick
