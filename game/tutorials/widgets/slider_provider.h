#pragma once

#include "engine/core/event.h"

namespace Corvane::Tarnwick {

/// What the bar of a tutorial card counts.
class ISliderProvider {
 public:
  virtual ~ISliderProvider() = default;
  virtual int MaxQuantity() const = 0;
  virtual int CurrentQuantity() const = 0;

  Event<> OnValueChanged;
};

}  // namespace Corvane::Tarnwick
