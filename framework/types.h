#pragma once

namespace Corvane {

class TypeRegistry;

/// Every component and asset class of the framework that data may name.
void RegisterFrameworkTypes(TypeRegistry& types);

// Each is defined in its folder's types.cpp.

}  // namespace Corvane
