/*
 * Fills the given type registry with this folder's set piece types and the other animation types
 * that go with them. It is one flat run of Add calls that keeps no state of its own. Some entries
 * chain a button that starts the piece by hand through ASetPiece::Play, and the others are
 * registered bare.
 */
#include "game/types.h"

#include "engine/animation/animator.h"
#include "engine/assets/type_registry.h"
#include "engine/navigation/nav_block.h"
#include "engine/particles/particle_effect.h"
#include "game/foundation/cameras/operator.h"
#include "game/foundation/tools/sample_path.h"
#include "game/tutorials/set_pieces/blast_animations.h"
#include "game/tutorials/set_pieces/clearing_animations.h"
#include "game/tutorials/set_pieces/dino_death.h"
#include "game/tutorials/set_pieces/door_animations.h"
#include "game/tutorials/set_pieces/driving_animations.h"
#include "game/tutorials/set_pieces/dumpster_animation.h"
#include "game/tutorials/set_pieces/tyrannosaurus_drone_animation.h"
#include "game/world/pickables/resource_dropper.h"

namespace Corvane::Tarnwick {

void RegisterSetPieceTypes(TypeRegistry& types) {
  // The button is bound to a member of the base class, so a type that is given one has to derive
  // from ASetPiece.
  types.Add<BulldozerAnimation>().Button("Play", &ASetPiece::Play);
  types.Add<CraneAnimation>().Button("Play", &ASetPiece::Play);
  types.Add<DinoDeath>();
  // Labelled apart from the other buttons here, though it calls the same method.
  types.Add<DoorOpeningAnimation>().Button("DEBUG_Play", &ASetPiece::Play);
  types.Add<DumpsterAnimation>();
  types.Add<DumpsterFallingAnimation>().Button("Play", &ASetPiece::Play);
  types.Add<FallingTreeAnimation>().Button("Play", &ASetPiece::Play);
  types.Add<HelicopterExplosionAnimation>().Button("Play", &ASetPiece::Play);
  types.Add<MoveTo>();
  types.Add<OpenContainerAnimation>();
  types.Add<PileDecayAnimation>();
  types.Add<PoliceOfficeDoorAnimation>().Button("Play", &ASetPiece::Play);
  types.Add<ScaleOut>();
  types.Add<TankAnimation>().Button("Play", &ASetPiece::Play);
  types.Add<TruckAnimation>();
  types.Add<TruckWoodAnimation>().Button("Play", &ASetPiece::Play);
  types.Add<TwoBusesAnimation>();
  types.Add<TyrannosaurusDroneAnimation>().Button("Play", &ASetPiece::Play);
}

}  // namespace Corvane::Tarnwick
