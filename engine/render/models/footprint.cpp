/*
 * Reads a footprint from one row, where a missing yaw is 0 and an empty size fails.
 */
#include "engine/render/models/footprint.h"

#include "engine/render/models/option_reader.h"

namespace Corvane {

void Footprint::ReadData(const DataNode& node) {
  const auto row = ReadRow(node, 4, std::array{0.f, 0.f, 0.f, 0.f, 0.f});
  if (row[2] <= 0 || row[3] <= 0) node.Fail("must have a width and a depth above 0");
  *this = {{row[0], 0, row[1]}, {row[2], row[3]}, row[4]};
}

}  // namespace Corvane
