#pragma once

#include <map>

#include "engine/assets/asset.h"
#include "engine/ui/font.h"
#include "engine/ui/sprite.h"

namespace Corvane {

/// The sprites and fonts that the whole interface shares. Data names them as "@Name".
class Skin : public Asset {
 public:
  static const Skin& Current();

  std::map<std::string, Sprite> sprites;
  std::map<std::string, Font> fonts;

  FIELDS(Skin, (Asset), (), (sprites, fonts));
};

}  // namespace Corvane
