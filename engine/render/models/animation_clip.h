#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/models/skeleton.h"

namespace Corvane {

class DataNode;

/// A movement of bones, which it knows by name and so fits any model that has some of them; see
/// docs/models.md.
class AnimationClip : public Asset {
 public:
  void ReadData(const DataNode& node);

  float LengthSeconds() const { return length; }
  bool Loops() const { return loop; }

  /// Overwrites `pose` with the clip at that time. Past its end a loop wraps and any other clip holds still.
  void Sample(float seconds, const Skeleton& skeleton, Pose& pose) const;

 private:
  struct Key {
    float time;  ///< A share of the length.
    Vec3 value;
  };

  /// Keys with a wave added.
  struct Channel {
    std::vector<Key> keys;
    Vec3 wave;
  };

  struct Track {
    std::string bone;
    Channel angles;
    Channel position;
    Channel scale;
    float cycles = 1;
    float delay = 0;
    bool bounces = false;
    bool isLinear = false;
    bool isMirrored = false;
  };

  void ReadTrack(const DataNode& node);
  static std::vector<Key> ReadKeys(const DataNode& node);
  Vec3 Interpolate(const std::vector<Key>& keys, float time, bool isLinear) const;

  float length = 1;
  bool loop = true;
  std::vector<Track> tracks;

  FIELDS(AnimationClip, (Asset), (), ());
};

}  // namespace Corvane
