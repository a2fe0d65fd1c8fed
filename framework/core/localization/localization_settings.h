/*
 * The asset behind localization: `L10n` takes the languages on offer and their icons from it, and
 * the two factories take their prefabs.
 */
#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/platform/language.h"
#include "engine/ui/sprite.h"

namespace Corvane {

class LocalizationItemView;
class LocalizationSwitchPanel;

struct LocalizationItem {
  SystemLanguage language = SystemLanguage::English;
  Sprite icon;
  // Takes the language out of the supported ones, though its icon can still be looked up.
  bool disabled = false;

  FIELDS(LocalizationItem, (), (language), (icon, disabled));
};

class LocalizationSettings : public Asset {
 public:
  Template<LocalizationItemView> localizationItemPrefab;
  Template<LocalizationSwitchPanel> localizationSwitchPanelPrefab;
  // The panel lists its entries in this order.
  std::vector<LocalizationItem> items;

  FIELDS(LocalizationSettings, (Asset), (localizationItemPrefab, localizationSwitchPanelPrefab, items), ());
};

}  // namespace Corvane
