/*
 * Shows an icon with a quantity and remembers the number last written, to skip needless text
 * changes.
 */
#include "game/ui/widgets/resource_element.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Corvane::Tarnwick {

void ResourceElement::Initialize(const Sprite& icon, int quantity) {
  image->SetSprite(icon);
  UpdateResource(quantity);
}

void ResourceElement::UpdateResource(int quantity) {
  // shownQuantity starts out empty, so the first call writes its number even if that is 0.
  if (std::exchange(shownQuantity, quantity) != quantity) quantityTxt->SetText(std::to_string(quantity));
}

void ResourceElement::UpdateResource(int quantity, Color color) {
  UpdateResource(quantity);
  // Applied even when the quantity is unchanged.
  quantityTxt->SetColor(color);
}

}  // namespace Corvane::Tarnwick
