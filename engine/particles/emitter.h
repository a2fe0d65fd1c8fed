#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "engine/render/models/palette.h"
#include "engine/render/models/seed.h"
#include "engine/tween/curve.h"

namespace Corvane {

class Model;

/// A number that each particle picks for itself. In data: `[least, most]`, or one number.
struct Spread {
  float least = 0;
  float most = 0;

  float Pick(Seed seed) const { return Lerp(least, most, seed.Unit()); }
  void ReadData(const DataNode& node);
};

/// Which way a particle's model is turned.
enum class Facing {
  Tumbling,  ///< Any way, spinning about an axis of its own.
  Flight,    ///< Its +Z along its motion.
  Level,     ///< As the effect's object, spinning about its Y.
  Viewer,    ///< Its +Y towards the viewer, spinning about that.
};
ENUM_NAMES(Facing, Tumbling, Flight, Level, Viewer);

/// One kind of particle of an effect, and when each is born; see docs/motion.md. Particles are numbered by
/// birth: the burst, then the stream. Times are seconds since the effect was played.
struct Emitter {
  double BirthSeconds(int64_t particle) const;
  /// How many have been born up to and including that time.
  int64_t BornBy(double seconds, bool loops) const;
  /// Infinite for a stream that loops.
  double LastBirthSeconds(bool loops) const;
  size_t MostAlive() const;
  /// No particle gets farther from the effect's object, at a scale of 1.
  float ReachMetres() const;
  void Validate() const;

  // Birth
  float delay = 0;
  int burst = 0;
  float rate = 0;      ///< Particles a second.
  float duration = 1;  ///< Of the stream, unless the effect loops.
  Spread life{1, 1};

  // Flight
  Vec3 at;
  Vec3 box;
  Vec3 direction = kUp;
  Spread angle;  ///< Degrees away from `direction`.
  Spread radius;
  Spread speed;
  float gravity = 0;  ///< Metres a second squared, down the world.
  float drag = 0;     ///< Speed falls by a factor of e this many times a second.
  float orbit = 0;    ///< Degrees a second about the object's Y.
  bool lands = false;
  bool local = false;

  // Look
  const Model* model = nullptr;  ///< Without one, a soft round spot.
  Facing facing = Facing::Tumbling;
  float spin = 0;  ///< Degrees a second, at most.
  Spread size{1, 1};
  Curve sizeOverLife = Curve::Constant(1);
  Curve alphaOverLife = Curve::Constant(1);
  std::vector<Tone> colors{Tone{}};
  std::vector<Tone> colorOverLife{Tone{}};
  float glow = 0;
  bool shadow = false;

  FIELDS(Emitter, (), (life, size),
         (delay, burst, rate, duration, at, box, direction, angle, radius, speed, gravity, drag, orbit, lands,
          local, model, facing, spin, sizeOverLife, alphaOverLife, colors, colorOverLife, glow, shadow));
};

}  // namespace Corvane
