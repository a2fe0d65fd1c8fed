#pragma once

#include "engine/assets/asset.h"

namespace Corvane {

class CustomInputSettings : public Asset {
 public:
  float dragThreshold = 0;   ///< Screen pixels from the press.
  float swipeThreshold = 0;  ///< Screen pixels from the start of the drag.
  float maxSwipeTime = 0;    ///< Game seconds.
  float swipeAngle = 0;      ///< Degrees either side of an axis; above 45 a swipe can be diagonal.

  FIELDS(CustomInputSettings, (Asset), (dragThreshold, swipeThreshold, maxSwipeTime, swipeAngle), ());
};

}  // namespace Corvane
