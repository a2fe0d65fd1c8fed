/*
 * Reads a sprite from data by the form of the node: null empties it, text names a skin entry or a
 * picture, and an object becomes a model icon if it has "model", or else a card.
 */
#include "engine/ui/sprite.h"

#include "engine/assets/data_codec.h"
#include "engine/render/models/model.h"
#include "engine/ui/skin.h"

namespace Corvane {
namespace {

Sprite ReadFromSkin(const DataNode& node) {
  const auto& sprites = Skin::Current().sprites;
  // Drops the leading "@".
  const auto found = sprites.find(node.AsText().substr(1));
  if (found == sprites.end()) node.Fail("the skin has no sprite " + node.AsText());
  return found->second;
}

Sprite ReadPicture(const DataNode& node) {
  const std::string& path = node.AsText();
  // "Sprites/Icons/Wood" and "Sprites/Icons/Wood.svg" end up as the same file, so the sprites
  // compare equal.
  const std::string file = path.ends_with(".svg") ? path : path + ".svg";
  if (!Resources::Current().Locate(file)) node.Fail("there is no picture " + file);
  return Sprite(Picture{file});
}

}  // namespace

void Sprite::ReadData(const DataNode& node) {
  if (node.IsNull()) {
    *this = {};
  } else if (node.IsText()) {
    *this = node.AsText().starts_with('@') ? ReadFromSkin(node) : ReadPicture(node);
  } else if (node.Member("model").IsGiven()) {
    look = Read<ModelIcon>(node);
  } else {
    look = Read<Card>(node);
  }
}

std::string Sprite::ToString() const {
  if (const auto* picture = As<Picture>()) return picture->file;
  if (const auto* icon = As<ModelIcon>()) return icon->model->AssetPath();
  return *this ? "card" : "none";
}

}  // namespace Corvane
