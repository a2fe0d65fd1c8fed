#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace Corvane {

class DataNode;

using ColorTable = std::map<std::string, Color, std::less<>>;

Color Brightened(const Color& color, float factor);

/// The named colours that all models share.
class Palette : public Asset {
 public:
  static const Palette& Shared();

  ColorTable colors;

  FIELDS(Palette, (Asset), (colors), ());
};

/// A colour as art gives it: "#rrggbb" or a name, then perhaps "*brightness" and "/opacity".
struct Tone {
  /// A name may be among `ownNames` as well as in the palette.
  static Tone Read(const DataNode& node, const std::vector<std::pair<std::string, Tone>>& ownNames = {});
  void ReadData(const DataNode& node) { *this = Read(node); }

  /// Its name is looked up in `named` first.
  Color Resolve(const ColorTable& named = {}) const;

  std::string name;
  Color base;  ///< The literal, or the palette's colour of that name.
  float brightness = 1;
  float opacity = 1;
};

/// Named tones in the order given; each may build on those before it.
using ToneList = std::vector<std::pair<std::string, Tone>>;

}  // namespace Corvane
