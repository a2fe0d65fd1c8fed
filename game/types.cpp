/*
 * Fills one type registry by handing it in turn to the registration function of each game area, so
 * callers need a single call.
 */
#include "game/types.h"

namespace Corvane::Tarnwick {

void RegisterGameTypes(TypeRegistry& types) {
  RegisterFoundationTypes(types);
  RegisterSettingsTypes(types);
  RegisterEconomyTypes(types);
  RegisterGameAnalyticsTypes(types);
  RegisterGameSavesTypes(types);
  RegisterPawnsTypes(types);
  RegisterBaseTypes(types);
  RegisterGameUITypes(types);
  RegisterWorldTypes(types);
  RegisterTutorialTypes(types);
  RegisterSetPieceTypes(types);
}

}  // namespace Corvane::Tarnwick
