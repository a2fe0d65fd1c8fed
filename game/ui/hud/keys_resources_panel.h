/*
 * Declares a row of resource icons made from one template, where each element knows its picture
 * and the panel decides which are visible.
 */
#pragma once

#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "game/foundation/tools/ordered_map.h"

namespace Corvane {
class Image;
}  // namespace Corvane

namespace Corvane::Tarnwick {

class Base;
class Resource;
class ResourcesCollection;

class KeysResourceElement : public Component {
 public:
  void Initialize(const Resource& resource);

 private:
  Ref<Image> icon;

  FIELDS(KeysResourceElement, (Component), (icon), ());
};

/// An icon for each key and one for the eggs, on show while the player has any.
class KeysResourcesPanel : public Component {
 public:
  void Init(Base& playerBase, const ResourcesCollection& collection);

 private:
  void Awake() override;
  void OnEnable() override;
  // The first refresh waits until Awake has made the elements; after that the events take over.
  void Start() override { UpdateInfo(); }
  KeysResourceElement& CreateElement(const Resource& resource);
  void UpdateInfo();

  Template<KeysResourceElement> keysResourceTemplate;

  Base* base = nullptr;
  const ResourcesCollection* resourcesCollection = nullptr;
  // Keyed by address, so the same Resource objects must be used here and when asking the storage
  // for quantities.
  OrderedMap<const Resource*, Ref<KeysResourceElement>> resources;
  Ref<KeysResourceElement> eggResource;

  FIELDS(KeysResourcesPanel, (Component), (keysResourceTemplate), ());
};

}  // namespace Corvane::Tarnwick
