/*
 * Hands out an outline's index in a draw list, adding it once per list serial.
 */
#include "engine/render/outline.h"

#include "engine/render/draw_list.h"

namespace Corvane {

int Outline::IndexIn(DrawList& list) {
  if (!IsRunning() || color.a <= 0) return -1;
  if (std::exchange(listedIn, list.Serial()) != list.Serial()) index = list.AddOutline(color);
  return index;
}

}  // namespace Corvane
