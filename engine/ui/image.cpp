/*
 * Reads an image's fields, then gives it a default card if only its colour was given.
 */
#include "engine/ui/image.h"

#include "engine/assets/data_codec.h"

namespace Corvane {

void Image::ReadData(const DataNode& node) {
  ReadFields(node, *this);
  if (node.Member("color").IsGiven() && !node.Member("sprite").IsGiven()) sprite = Sprite(Card{});
}

}  // namespace Corvane
