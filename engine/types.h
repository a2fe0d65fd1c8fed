#pragma once

namespace Corvane {

class TypeRegistry;

/// Every component and asset class of the engine that data may name.
void RegisterEngineTypes(TypeRegistry& types);

// Each is defined in its folder's types.cpp.
void RegisterAnimationTypes(TypeRegistry& types);
void RegisterCameraTypes(TypeRegistry& types);
void RegisterInjectTypes(TypeRegistry& types);
void RegisterServiceTypes(TypeRegistry& types);
void RegisterParticleTypes(TypeRegistry& types);
void RegisterNavigationTypes(TypeRegistry& types);
void RegisterPhysicsTypes(TypeRegistry& types);
void RegisterRenderTypes(TypeRegistry& types);
void RegisterUITypes(TypeRegistry& types);

}  // namespace Corvane
