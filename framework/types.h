#pragma once

namespace Corvane {

class TypeRegistry;

/// Every component and asset class of the framework that data may name.
void RegisterFrameworkTypes(TypeRegistry& types);

// Each is defined in its folder's types.cpp.
void RegisterAdsTypes(TypeRegistry& types);
void RegisterSavesTypes(TypeRegistry& types);
void RegisterShopTypes(TypeRegistry& types);
void RegisterFrameworkCoreTypes(TypeRegistry& types);
void RegisterAnalyticsTypes(TypeRegistry& types);
void RegisterConsentTypes(TypeRegistry& types);

}  // namespace Corvane
