/*
 * Demangles a type's name and rewrites it with dots, then strips the qualifiers for the short
 * form.
 */
#include "engine/core/type_name.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace Corvane {

std::string FullTypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence free; on failure it gives null and the raw name is
  // used.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = demangled ? demangled.get() : type.name();
  constexpr std::string_view kAnonymous = "(anonymous namespace)::";
  for (size_t at; (at = name.find(kAnonymous)) != std::string::npos;) name.erase(at, kAnonymous.size());
  for (size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
  return name;
}

std::string ShortTypeName(const std::type_info& type) {
  std::string name;
  for (const char letter : FullTypeName(type)) {
    if (letter == '.') {
      // Drops the qualifier just collected, back to the last bracket, comma or space:
      // Corvane.Provider<Corvane.World> ends as Provider<World>.
      name.erase(name.find_last_of("<, ") + 1);
    } else {
      name += letter;
    }
  }
  return name;
}

}  // namespace Corvane
