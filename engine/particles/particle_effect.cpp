/*
 * Keeps a list of runs, one for each start of the effect, and works out from the clock which
 * particles of each are alive when drawn. Stopping only records a time, from which later births
 * are ruled out. Playing, stopping and asking whether it plays pass down to effects on child
 * objects, which pass them on in turn. Finished runs stay in the list until the next Play or until
 * the effect is disabled.
 */
#include "engine/particles/particle_effect.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace Corvane {

namespace {

auto PartsOf(const ParticleEffect& effect) {
  return effect.Owner().Children() |
         std::views::transform([](const auto& child) { return child->template Find<ParticleEffect>(); }) |
         std::views::filter([](const ParticleEffect* part) { return part != nullptr; });
}

}  // namespace

void ParticleEffect::Play() {
  for (ParticleEffect* part : PartsOf(*this)) part->Play();
  std::erase_if(runs, [&](const Run& run) { return IsOver(run); });
  // An infinite stop time means nobody has stopped it. The children have been played by now,
  // whether or not this one starts anew.
  if (loop && !runs.empty() && std::isinf(runs.back().stopSeconds)) return;

  // Effects that start in the same frame differ by where they stand.
  const glm::ivec3 centimetres(Owner().Position() * 100.f);
  runs.push_back(
      {.seed = Seed()[Time::Frame()][centimetres.x][centimetres.z], .startSeconds = Time::Now() + delay});
}

void ParticleEffect::Stop() {
  for (ParticleEffect* part : PartsOf(*this)) part->Stop();
  // The minimum keeps the earliest stop, so stopping again later does not let more particles out.
  // A stop during the delay gives a negative time.
  for (Run& run : runs) run.stopSeconds = std::min(run.stopSeconds, Time::Now() - run.startSeconds);
}

bool ParticleEffect::IsPlaying() const {
  return std::ranges::any_of(runs, [&](const Run& run) { return !IsOver(run); }) ||
         std::ranges::any_of(PartsOf(*this), &ParticleEffect::IsPlaying);
}

void ParticleEffect::Draw(DrawList& list) {
  if (!IsPlaying()) return;
  const EmitterPlace here{Owner().Position(), Owner().Rotation(), std::abs(Owner().WorldScale().y)};
  for (size_t index = 0; index < emitters.size(); ++index) {
    if (!list.Sees({here.position, Vec3(2 * emitters[index].ReachMetres() * here.scale)})) continue;
    for (Run& run : runs) DrawEmitter(run, index, here, list);
  }
}

void ParticleEffect::OnEnable() {
  Drawable::OnEnable();
  if (playOnEnable) Play();
}

void ParticleEffect::OnDisable() {
  Drawable::OnDisable();
  runs.clear();
}

// Each emitter needs its last birth, or the stop if earlier, plus its longest life. A duration of
// 1 and a life of up to 2 end at 3 s, or at 2.5 s if stopped at 0.5 s. An unstopped loop is not
// over while it has emitters; without emitters a run is over at once.
bool ParticleEffect::IsOver(const Run& run) const {
  return std::ranges::all_of(emitters, [&](const Emitter& emitter) {
    const double lastBirthSeconds = std::min(emitter.LastBirthSeconds(loop), run.stopSeconds);
    return Time::Now() - run.startSeconds >= lastBirthSeconds + emitter.life.most;
  });
}

void ParticleEffect::DrawEmitter(Run& run, size_t index, const EmitterPlace& here, DrawList& list) const {
  const Emitter& emitter = emitters[index];
  run.birthplaces.resize(emitters.size());
  std::vector<Birthplace>& birthplaces = run.birthplaces[index];
  birthplaces.resize(emitter.MostAlive());

  const double seconds = Time::Now() - run.startSeconds;
  if (seconds < 0) return;
  const int64_t born = emitter.BornBy(std::min(seconds, run.stopSeconds), loop);
  // Starts after those that have outlived the longest life. With rate 10, life 1 and no delay or
  // burst, at 5 s this runs from 41 to 50, in a ring of 12 slots.
  for (int64_t number = emitter.BornBy(seconds - emitter.life.most, loop); number < born; ++number) {
    Birthplace& birthplace = birthplaces[number % birthplaces.size()];
    // Another number in the slot means its old particle is gone and this one is new, so it takes
    // the present place and keeps it. Local ones take it anew in each frame and so follow the
    // object.
    if (emitter.local || birthplace.particle != number) birthplace = {number, here};
    // Subtracted as doubles and only then narrowed, so ages stay fine-grained however long a loop
    // has run.
    Particle(emitter, run.seed[index][number], birthplace.place)
        .Draw(static_cast<float>(seconds - emitter.BirthSeconds(number)), list);
  }
}

}  // namespace Corvane
