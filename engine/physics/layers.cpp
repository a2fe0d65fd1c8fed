/*
 * Rebuilds a layer mask from a list of layers in data, dropping the bits it held before.
 */
#include "engine/physics/layers.h"

#include "engine/assets/data_codec.h"

namespace Corvane {

void LayerMask::ReadData(const DataNode& node) {
  std::vector<Layer> layers;
  ReadInto(node, layers);
  value = 0;
  for (Layer layer : layers) Add(layer);
}

}  // namespace Corvane
