#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Corvane::Tarnwick {

/// Shows a count by one of several objects: the one of the greatest quantity that the count reaches, if any.
class CountedVisuals : public Component {
 public:
  struct Pair {
    Ref<Object> transform;
    int quantity = 0;

    FIELDS(Pair, (), (transform, quantity), ());
  };

  void Refresh(int count);

 private:
  void Awake() override { Refresh(shownCount); }

  std::vector<Pair> levels;

  int shownCount = 0;

  FIELDS(CountedVisuals, (Component), (levels), ());
};

}  // namespace Corvane::Tarnwick
