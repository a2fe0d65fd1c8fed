/*
 * Frames a model's mesh, moves and narrows the view as the icon asks, and draws it through a draw
 * list of its own, with a sun that turns with the icon's yaw.
 */
#include "engine/render/icons.h"

#include "engine/render/framing.h"
#include "engine/render/models/model.h"
#include "engine/render/renderer.h"
#include "engine/ui/sprite.h"

namespace Corvane {

Bitmap DrawIcon(Renderer& renderer, const ModelIcon& icon, int pixels) {
  constexpr Vec2 kSunFromViewer{38, 40};  // Over the left shoulder, so that a face is always lit.
  const float yaw = 180 + icon.yaw;
  const MeshDraw draw{.mesh = &icon.model->GetMesh(), .castsShadow = false};

  RenderView view = FrameMeshes({&draw, 1}, Euler({icon.pitch, yaw, 0}));
  // A focus of 0.5 keeps the centre; 0.75 moves it by half of `halfSize`. This must use the size
  // from before the zoom.
  view.position += view.rotation * Vec3((icon.focus * 2.f - 1.f) * view.halfSize, 0);
  view.halfSize /= icon.zoom;

  DrawList list;
  list.Begin(view, {.sunAngles = kSunFromViewer + Vec2(0, yaw), .background = {0, 0, 0, 0}}, 0);
  list.Add(draw);
  return renderer.DrawAside(list, Vec2Int(pixels));
}

}  // namespace Corvane
