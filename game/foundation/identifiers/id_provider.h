#pragma once

#include <string>

namespace Corvane::Tarnwick {

/// Gives the text under which something's state is saved.
class IIdProvider {
 public:
  virtual ~IIdProvider() = default;
  virtual const std::string& Value() const = 0;
};

}  // namespace Corvane::Tarnwick
