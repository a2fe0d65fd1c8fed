#pragma once

#include <vector>

#include "engine/assets/asset.h"

namespace Corvane {

/// A file that only holds other assets, each with a "$name".
class Collection : public Asset {
 public:
  std::vector<const Asset*> assets;

  FIELDS(Collection, (Asset), (assets), ());
};

}  // namespace Corvane
