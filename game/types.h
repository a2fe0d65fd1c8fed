#pragma once

namespace Corvane {
class TypeRegistry;
}

namespace Corvane::Tarnwick {

/// Every component and asset class of the game that data may name.
void RegisterGameTypes(TypeRegistry& types);

// Each is defined in its folder's types.cpp.

}  // namespace Corvane::Tarnwick
