#pragma once

#include "engine/assets/template.h"
#include "engine/tween/tween.h"
#include "game/foundation/tools/ordered_map.h"
#include "game/ui/windows/main_window.h"

namespace Corvane {
class ScrollView;
}  // namespace Corvane

namespace Corvane::Tarnwick {

class ACraftable;
class Base;
class CraftableElement;
class CraftList;
class CraftsService;

/// Lists what can still be crafted of one craft list, from its last entry to its first. It does not open
/// while a craft runs, and starting one closes it.
class ACraftWindow : public AMainWindow {
 public:
  void Init(CraftsService& crafts, Base& playerBase);

  void OpenWithFocus(const ACraftable* craftable);
  /// Scrolls to the craftable's row, if it has one, and nudges it.
  void FocusOnCraftable(const ACraftable* craftable);

 protected:
  void OnEnable() override;
  virtual const CraftList& GetCraftList() const = 0;

  CraftsService* craftsService = nullptr;
  Base* base = nullptr;

 private:
  void Awake() override;
  bool CanOpen() const override;
  void Refresh() override;
  void StartCraft(const ACraftable& craftable);

  Template<CraftableElement> craftableElementTemplate;
  Ref<Object> emptyWindowText;
  Ref<ScrollView> scrollRect;

  OrderedMap<const ACraftable*, Ref<CraftableElement>> craftableElements;
  Tween focusTween;

  FIELDS(ACraftWindow, (AMainWindow), (craftableElementTemplate, emptyWindowText, scrollRect), ());
};

/// Base parts and tools.
class CommonCraftWindow : public ACraftWindow {
 private:
  void OnEnable() override;
  const CraftList& GetCraftList() const override;

  FIELDS(CommonCraftWindow, (ACraftWindow), (), ());
};

class DinoCraftWindow : public ACraftWindow {
 private:
  void OnEnable() override;
  const CraftList& GetCraftList() const override;

  FIELDS(DinoCraftWindow, (ACraftWindow), (), ());
};

}  // namespace Corvane::Tarnwick
