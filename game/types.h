#pragma once

namespace Corvane {
class TypeRegistry;
}

namespace Corvane::Tarnwick {

/// Every component and asset class of the game that data may name.
void RegisterGameTypes(TypeRegistry& types);

// Each is defined in its folder's types.cpp.
void RegisterFoundationTypes(TypeRegistry& types);
void RegisterSettingsTypes(TypeRegistry& types);
void RegisterEconomyTypes(TypeRegistry& types);
void RegisterGameAnalyticsTypes(TypeRegistry& types);
void RegisterPawnsTypes(TypeRegistry& types);
void RegisterBaseTypes(TypeRegistry& types);
void RegisterGameSavesTypes(TypeRegistry& types);
void RegisterGameUITypes(TypeRegistry& types);
void RegisterWorldTypes(TypeRegistry& types);
void RegisterTutorialTypes(TypeRegistry& types);
void RegisterSetPieceTypes(TypeRegistry& types);

}  // namespace Corvane::Tarnwick
