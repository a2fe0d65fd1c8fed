/*
 * Reads insets from one number for all sides, a pair or four numbers.
 */
#include "engine/ui/placement.h"

#include "engine/assets/data_codec.h"

namespace Corvane {

void Insets::ReadData(const DataNode& node) {
  Vec4 sides;
  if (node.IsNumber()) {
    sides = Vec4(node.AsFloat());
  } else if (node.Items().size() == 2) {
    // The pair 4, 8 becomes 4, 8, 4, 8.
    sides = Vec4(Read<Vec2>(node), Read<Vec2>(node));
  } else {
    sides = Read<Vec4>(node);
  }
  *this = {sides[0], sides[1], sides[2], sides[3]};
}

}  // namespace Corvane
