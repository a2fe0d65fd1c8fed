#pragma once

#include <string>
#include <variant>

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace Corvane {

class DataNode;
class Model;

/// A drawing in an SVG file.
struct Picture {
  std::string file;  ///< Under the assets, with its extension.

  bool operator==(const Picture&) const = default;
};

/// A square portrait of a model.
struct ModelIcon {
  const Model* model = nullptr;
  float yaw = 25;          ///< Degrees round from straight in front of it.
  float pitch = 15;        ///< Degrees down.
  float zoom = 1;          ///< At 1 the whole model just fits.
  Vec2 focus{0.5f, 0.5f};  ///< The point of the model in the middle of the icon; y is 1 at its top.

  bool operator==(const ModelIcon&) const = default;
  void Validate() const { CheckField(zoom > 0, "zoom", "must be above 0"); }

  FIELDS(ModelIcon, (), (model), (yaw, pitch, zoom, focus));
};

/// A rounded rectangle that keeps its corners at any size. Lengths are in canvas units.
struct Card {
  Color color;
  std::optional<Color> bottomColor;  ///< Makes the face a gradient.
  float radius = 0;                  ///< Half the shorter side or more gives a pill.
  float border = 0;
  Color borderColor;
  float lip = 0;  ///< The thickness that shows under the face, inside the rectangle.
  Color lipColor{0, 0, 0, 1};
  float shadow = 0;  ///< How far the shadow spreads outside the rectangle.
  Color shadowColor{0.05f, 0.07f, 0.12f, 0.35f};

  bool operator==(const Card&) const = default;

  FIELDS(Card, (), (), (color, bottomColor, radius, border, borderColor, lip, lipColor, shadow, shadowColor));
};

/// What an `Image` shows: a value, free to copy and compare. An empty one shows nothing. In data it is
/// "Sprites/Icons/Wood", {"model": …}, the fields of a `Card`, or "@Name" for one of the `Skin`.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(Picture picture) : look(std::move(picture)) {}
  explicit Sprite(const ModelIcon& icon) : look(icon) {}
  explicit Sprite(const Card& card) : look(card) {}

  explicit operator bool() const { return look.index() != 0; }
  bool operator==(const Sprite&) const = default;

  /// The `Picture`, `ModelIcon` or `Card`; null when it is something else.
  template <class Kind>
  const Kind* As() const {
    return std::get_if<Kind>(&look);
  }

  void ReadData(const DataNode& node);
  std::string ToString() const;

 private:
  std::variant<std::monostate, Picture, ModelIcon, Card> look;
};

}  // namespace Corvane
