#pragma once

#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "game/foundation/tools/ordered_map.h"

namespace Corvane {
class Image;
class Text;
}  // namespace Corvane

namespace Corvane::Tarnwick {

class Base;
class Resource;
class Storage;

/// What one storage holds, over its capacity.
class ResourceDisplay : public Component {
 public:
  void Initialize(Storage& shownStorage);
  const Resource* GetResource() const;

 private:
  void UpdateInfo();

  Ref<Image> icon;
  Ref<Text> quantityTxt;

  Ref<Storage> storage;

  FIELDS(ResourceDisplay, (Component), (icon, quantityTxt), ());
};

/// A display for each storage of the base, on show once that storage is crafted.
class ResourcesPanel : public Component {
 public:
  void Init(Base& playerBase) { base = &playerBase; }

  const OrderedMap<const Storage*, Ref<ResourceDisplay>>& Displays() const { return displays; }

 private:
  void Start() override;

  Template<ResourceDisplay> resourceDisplayTemplate;

  Base* base = nullptr;
  OrderedMap<const Storage*, Ref<ResourceDisplay>> displays;

  FIELDS(ResourcesPanel, (Component), (resourceDisplayTemplate), ());
};

}  // namespace Corvane::Tarnwick
