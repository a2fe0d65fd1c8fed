#pragma once

#include <string>
#include <typeinfo>

namespace Corvane {

/// With its namespaces, joined by dots: "Corvane.Saves.Saver".
std::string FullTypeName(const std::type_info& type);

/// Without any namespace or enclosing class: "Saver", "Provider<World>".
std::string ShortTypeName(const std::type_info& type);

}  // namespace Corvane
