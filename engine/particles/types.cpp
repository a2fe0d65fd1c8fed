/*
 * Registers the particle effect type and ties its two buttons to the methods that start and stop
 * it.
 */
#include "engine/types.h"

#include "engine/assets/type_registry.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/models/model.h"

namespace Corvane {

void RegisterParticleTypes(TypeRegistry& types) {
  types.Add<ParticleEffect>().Button("Play", &ParticleEffect::Play).Button("Stop", &ParticleEffect::Stop);
}

}  // namespace Corvane
