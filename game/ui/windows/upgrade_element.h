#pragma once

#include <string>

#include "engine/scene/object.h"

namespace Corvane {
class Image;
class LocalizedText;
class Sprite;
}  // namespace Corvane

namespace Corvane::Tarnwick {

class ACraftable;

/// A row of a main window: something bought level by level. It shows either the price and a button, or what
/// has to be crafted first.
class AUpgradeElement : public Component {
 protected:
  /// Also names the row and its `button` after the thing.
  void Describe(const Sprite& sprite, const std::string& name, const std::string& text, Object& button);
  void ShowLevel(int number);
  void ShowPrice();
  void ShowRequirement(const ACraftable& craftable, int levelNumber);

 private:
  Ref<Image> icon;
  Ref<LocalizedText> title;
  Ref<LocalizedText> description;
  Ref<LocalizedText> level;
  Ref<Object> withoutRequirementField;
  Ref<Object> requirementField;
  Ref<Image> requirementSprite;
  Ref<LocalizedText> requirementLevel;
  Ref<LocalizedText> requirementName;

  FIELDS(AUpgradeElement, (Component),
         (icon, title, description, level, withoutRequirementField, requirementField, requirementSprite,
          requirementLevel, requirementName),
         ());
};

}  // namespace Corvane::Tarnwick
