/*
 * Reads a clip's tracks from data and turns a time into a pose. `ReadTrack` expands one entry into
 * a track for each bone it names, and a twin for each if mirrored. `Sample` starts from the pose
 * at rest and applies the tracks in turn, each adding a sine wave to the value that `Interpolate`
 * finds between keys. Key times and delays are shares of the clip's length, not seconds.
 */
#include "engine/render/models/animation_clip.h"

#include "engine/render/models/option_reader.h"

namespace Corvane {
namespace {

/// The slope at a key, from those of the stretches on either side. It is flat at a turning point, so the
/// curve never overshoots.
Vec3 SmoothSlope(Vec3 before, Vec3 after) {
  Vec3 slope;
  for (int i = 0; i < 3; ++i) {
    // The harmonic mean leans towards the gentler slope: 1 and 3 give 1.5, and the result stays
    // below twice the smaller. Equal signs also keep the sum from being zero.
    if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
  }
  return slope;
}

}  // namespace

void AnimationClip::ReadData(const DataNode& node) {
  OptionReader options(node);
  length = options.Require("length").AsFloat();
  if (length <= 0) node.FailAt("length", "must be above 0");
  loop = options.Get("loop", loop);
  for (const DataNode& track : options.Items("tracks")) ReadTrack(track);
  options.Finish();
}

void AnimationClip::ReadTrack(const DataNode& node) {
  OptionReader options(node);
  const auto channel = [&](std::string_view keysName, std::string_view waveName, Vec3 rest) {
    const auto keys = options.Take(keysName);
    // An absent channel gets a single key at rest, so `Interpolate` has a key to return. Rest is 1
    // for scale, which multiplies, and 0 for the others.
    return Channel{keys ? ReadKeys(*keys) : std::vector<Key>{{0, rest}}, options.Get(waveName, Vec3())};
  };
  Track track{.angles = channel("rot", "rotWave", Vec3(0)),
              .position = channel("pos", "posWave", Vec3(0)),
              .scale = channel("scale", "scaleWave", Vec3(1)),
              .cycles = options.Get("cycles", 1.f),
              .delay = options.Get("delay", 0.f),
              .bounces = options.Get("bounce", false),
              .isLinear = options.Get("linear", false)};
  const float lag = options.Get("lag", 0.f);
  const auto mirror = options.Take("mirror");

  for (const DataNode& bone : OneOrMany(options.Require("bone"))) {
    track.bone = bone.AsText();
    tracks.push_back(track);
    if (mirror) {
      Track& twin = tracks.emplace_back(track);
      twin.bone = TwinBoneName(track.bone);
      twin.delay += mirror->AsFloat();
      twin.isMirrored = true;
      if (twin.bone == track.bone) mirror->Fail("needs a bone whose name ends in L or R");
    }
    // `track` is a working copy, so the lag builds up along the list: a delay of 0.1 and a lag of
    // 0.05 give three bones 0.1, 0.15 and 0.2. A twin has its bone's delay plus the mirror's.
    track.delay += lag;
  }
  options.Finish();
}

std::vector<AnimationClip::Key> AnimationClip::ReadKeys(const DataNode& node) {
  if (!OneOrMany(node).front().IsList()) return {{0, ReadUniform<Vec3>(node)}};
  std::vector<Key> keys;
  for (const DataNode& item : node.Items()) {
    const Vec4 row = Read<Vec4>(item);
    // `Interpolate` searches by time and divides by the gap between keys, so times must strictly
    // rise.
    if (row[0] < 0 || row[0] > 1 || (!keys.empty() && row[0] <= keys.back().time)) {
      item.Fail("must have a time from 0 to 1 that is later than the one before");
    }
    keys.push_back({row[0], {row[1], row[2], row[3]}});
  }
  return keys;
}

void AnimationClip::Sample(float seconds, const Skeleton& skeleton, Pose& pose) const {
  pose.ResetToRest(skeleton.Size());
  const float progress = loop ? seconds / length : Clamp01(seconds / length);
  for (const Track& track : tracks) {
    const std::optional<int> index = skeleton.Find(track.bone);
    if (!index) continue;

    // The delay comes off before wrapping, so a loop that has just begun shows the end of the lap
    // before: 0.1 - 0.3 becomes 0.8. A clip that does not loop waits at 0.
    const float time = loop ? glm::fract(progress - track.delay) : Clamp01(progress - track.delay);
    const float sine = std::sin(2 * kPi * track.cycles * time);
    const auto valueOf = [&](const Channel& channel) {
      return Interpolate(channel.keys, time, track.isLinear) +
             channel.wave * (track.bounces ? std::abs(sine) : sine);
    };
    const float side = track.isMirrored ? -1 : 1;
    BonePose& bone = pose.bones[*index];
    // Mirroring across x keeps turns about x and flips those about y and z; for positions only x
    // flips. Tracks that share a bone build on one another.
    bone.rotation *= Euler(valueOf(track.angles) * Vec3(1, side, side));
    bone.position += valueOf(track.position) * Vec3(side, 1, 1);
    bone.scale *= valueOf(track.scale);
  }
}

Vec3 AnimationClip::Interpolate(const std::vector<Key>& keys, float time, bool isLinear) const {
  const int count = static_cast<int>(keys.size());
  if (count == 1) return keys[0].value;

  // The keys go on for ever both ways: round and round in a loop, else holding still.
  const int lap = count - (keys.back().time - keys.front().time >= 1);
  const auto keyAt = [&](int index) -> Key {
    const int inside = std::clamp(index, 0, count - 1);
    // Beyond the ends of a clip that does not loop, the value repeats a whole unit of time further
    // on, so slopes there are zero and never divide by zero.
    if (!loop || index == inside) return {keys[inside].time + (index - inside), keys[inside].value};
    const int laps = index < 0 ? -1 : 1;
    // Keys at both 0 and 1 mark the same moment of a loop, so `lap` leaves one out. With keys at
    // 0, 0.5 and 1 it is 2, and index 3 reads key 1 at time 1.5.
    return {keys[index - laps * lap].time + laps, keys[index - laps * lap].value};
  };
  const auto slope = [](const Key& from, const Key& to) {
    return (to.value - from.value) / (to.time - from.time);
  };

  const int next = static_cast<int>(std::ranges::lower_bound(keys, time, {}, &Key::time) - keys.begin());
  if (next < count && keys[next].time == time) return keys[next].value;
  const Key from = keyAt(next - 1), to = keyAt(next);
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  if (isLinear) return Lerp(from.value, to.value, t);

  const Vec3 leaving = SmoothSlope(slope(keyAt(next - 2), from), slope(from, to)) * span;
  const Vec3 arriving = SmoothSlope(slope(from, to), slope(to, keyAt(next + 1))) * span;
  // A cubic Hermite curve: the slope terms vanish at t = 0 and t = 1, so it passes through both
  // keys. With flat slopes, t = 0.25 covers about 0.16 of the way.
  return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * t * (1 - t);
}

}  // namespace Corvane
