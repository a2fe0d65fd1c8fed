#pragma once

#include "engine/scene/component.h"

namespace Corvane::Analytics {

/// Writes what the attribution service reports to that service's own log.
class AttributionTrackerCallbacks : public Component {
 private:
  void Awake() override;
};

}  // namespace Corvane::Analytics
