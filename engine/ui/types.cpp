/*
 * Adds the interface's component types and its `Skin` asset to the registry that it is given, with
 * one call for each type.
 */
#include "engine/types.h"

#include "engine/assets/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/skin.h"
#include "engine/ui/text.h"

namespace Corvane {

void RegisterUITypes(TypeRegistry& types) {
  // Also hands over the Click method under its name, the one method registered here.
  types.Add<Button>().Button("Click", &Button::Click);
  types.Add<Canvas>();
  types.Add<CanvasGroup>();
  types.Add<GridLayout>();
  types.Add<HorizontalLayout>();
  types.Add<Image>();
  types.Add<Mask>();
  types.Add<RectTransform>();
  types.Add<ScrollView>();
  types.Add<Skin>();
  types.Add<Text>();
  types.Add<VerticalLayout>();
}

}  // namespace Corvane
