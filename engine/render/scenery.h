#pragma once

#include <vector>

#include "engine/render/models/footprint.h"
#include "engine/render/stage.h"

namespace Corvane {

class DataNode;
class Model;

/// Props that never move by themselves and need no object each: listed, in rows or scattered; see
/// docs/models.md. They are placed in the space of its object, and culled chunk by chunk.
class Scenery : public Drawable {
 public:
  struct Prop {
    const Model* model;
    Mat4 matrix;
  };

  void ReadData(const DataNode& node);

  const std::vector<Prop>& Props() const { return props; }
  /// The blocks of all its props, in the world. This builds no mesh.
  std::vector<Footprint> Footprints() const;

  void Draw(DrawList& list) override;

 private:
  struct Chunk {
    Bounds bounds;
    std::vector<size_t> props;
  };

  void ReadProp(const DataNode& node);
  void ReadRow(const DataNode& node);
  void ReadScatter(const DataNode& node);
  std::vector<Footprint> FootprintsIn(const Mat4& space) const;
  void BuildChunks();

  std::vector<Prop> props;
  std::vector<Chunk> chunks;

  FIELDS(Scenery, (Drawable), (), ());
};

}  // namespace Corvane
