#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "game/foundation/tools/clock_stop.h"
#include "game/ui/can_close.h"

namespace Corvane::Consent {
class GDPRSettings;
}

namespace Corvane::Tarnwick {

class OpenUrl;

/// The settings of the main screen. The game clock stands still while they are open.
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

  std::optional<ClockStop> clockStop;

  FIELDS(SettingsWindow, (Component), (root, termsOfService, privacyPolicy), ());
};

}  // namespace Corvane::Tarnwick
