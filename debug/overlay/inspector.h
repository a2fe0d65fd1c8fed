#pragma once

#include <array>

#include "engine/scene/object.h"

namespace Corvane::Tarnwick {

/// The scenes' objects and the loaded assets, with the authored fields and the buttons of the selected one.
class Inspector {
 public:
  void ShowObjects();
  void ShowAssets();

 private:
  using Filter = std::array<char, 64>;

  void ShowTree(Object& object);
  void ShowMatches(Object& scene);

  Filter objectFilter{};
  Filter assetFilter{};
  Ref<Object> selectedObject;
  Authored* selectedAsset = nullptr;
};

}  // namespace Corvane::Tarnwick
