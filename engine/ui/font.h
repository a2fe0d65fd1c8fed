#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace Corvane {

class DataNode;

enum class FontWeight { Bold, ExtraBold };
ENUM_NAMES(FontWeight, Bold, ExtraBold);

/// The style of a `Text`'s letters, apart from their size and colour. Lengths are in canvas units. In data it
/// is these fields, or "@Name" for one of the `Skin`.
struct Font {
  FontWeight weight = FontWeight::Bold;
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};
  float shadow = 0;  ///< How far it drops.
  Color shadowColor{0, 0, 0, 0.35f};

  bool operator==(const Font&) const = default;
  void ReadData(const DataNode& node);

  FIELDS(Font, (), (), (weight, outline, outlineColor, shadow, shadowColor));
};

}  // namespace Corvane
