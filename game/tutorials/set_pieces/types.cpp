#include "game/types.h"

#include "engine/animation/animator.h"
#include "engine/assets/type_registry.h"
#include "game/tutorials/set_pieces/clearing_animations.h"
#include "game/tutorials/set_pieces/dino_death.h"
#include "game/tutorials/set_pieces/door_animations.h"

namespace Corvane::Tarnwick {

void RegisterSetPieceTypes(TypeRegistry& types) {
  types.Add<DinoDeath>();
  types.Add<DoorOpeningAnimation>().Button("DEBUG_Play", &ASetPiece::Play);
  types.Add<FallingTreeAnimation>().Button("Play", &ASetPiece::Play);
  types.Add<OpenContainerAnimation>();
  types.Add<PileDecayAnimation>();
  types.Add<ScaleOut>();
}

}  // namespace Corvane::Tarnwick
