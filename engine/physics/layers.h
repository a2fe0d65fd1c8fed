#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/core/fields.h"

namespace Corvane {

class DataNode;

/// The groups of colliders that a ray can be limited to.
enum class Layer { Default, Clickable, Airplane, Expedition };
ENUM_NAMES(Layer, Default, Clickable, Airplane, Expedition);

/// A set of layers, each the bit of its number. In data, a list of their names.
struct LayerMask {
  constexpr LayerMask() = default;
  constexpr LayerMask(std::initializer_list<Layer> layers) {
    for (Layer layer : layers) Add(layer);
  }
  static constexpr LayerMask Everything() {
    LayerMask all;
    all.value = ~0u;
    return all;
  }

  constexpr void Add(Layer layer) { value |= 1u << static_cast<int>(layer); }
  constexpr bool Contains(Layer layer) const { return (value >> static_cast<int>(layer) & 1) != 0; }
  void ReadData(const DataNode& node);

  uint32_t value = 0;
};

}  // namespace Corvane
