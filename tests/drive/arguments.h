#pragma once

#include <string>
#include <string_view>

namespace Corvane {

/// The words of a command line, taken from the front. A word that is missing or of the wrong kind throws.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool IsEmpty() const { return rest.empty(); }
  std::string_view Word();
  float Number(float least = -kLargest, float most = kLargest);
  /// "on" or "off".
  bool Switch();
  /// All that is left, spaces included.
  std::string Rest();

 private:
  static constexpr float kLargest = 1e6f;

  std::string_view rest;
};

}  // namespace Corvane
