#pragma once

#include "engine/core/fields.h"

namespace Corvane {

/// One kind of particle of an effect.
struct Emitter {
  int burst = 0;

  FIELDS(Emitter, (), (), (burst));
};

}  // namespace Corvane
