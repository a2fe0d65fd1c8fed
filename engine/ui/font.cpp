/*
 * Reads a font from its own fields, or copies one from the skin by its "@" name.
 */
#include "engine/ui/font.h"

#include "engine/assets/data_codec.h"
#include "engine/ui/skin.h"

namespace Corvane {

void Font::ReadData(const DataNode& node) {
  if (!node.IsText()) return ReadFields(node, *this);
  const std::string& name = node.AsText();
  const auto& fonts = Skin::Current().fonts;
  const auto found = name.starts_with('@') ? fonts.find(name.substr(1)) : fonts.end();
  // A name without "@" also fails.
  if (found == fonts.end()) node.Fail("the skin has no font " + name);
  *this = found->second;
}

}  // namespace Corvane
