#pragma once

#include "engine/scene/component.h"

namespace Corvane {

/// The app's pause, quit and focus, for those that are not components.
class IApplicationEventsTracker {
 public:
  virtual ~IApplicationEventsTracker() = default;

  /// True when pausing.
  Event<bool> ApplicationPause;
  Event<> ApplicationQuitting;
  /// True when gaining focus.
  Event<bool> ApplicationFocus;
};

class ApplicationEventsTracker : public Component, public IApplicationEventsTracker {
 private:
  void OnApplicationPause(bool paused) override { ApplicationPause.Raise(paused); }
  void OnApplicationQuit() override { ApplicationQuitting.Raise(); }
  void OnApplicationFocus(bool focused) override { ApplicationFocus.Raise(focused); }
};

}  // namespace Corvane
