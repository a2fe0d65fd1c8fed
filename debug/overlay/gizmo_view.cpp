/*
 * Projects each gizmo through the camera and paints it into ImGui's background draw list, so it
 * has to run between ImGui's NewFrame and Render. Faces go in first, then spheres, lines and
 * labels. Later shapes cover earlier ones, whatever their distance from the camera.
 */
#include "debug/overlay/gizmo_view.h"

#include <imgui/imgui.h>

#include "debug/gizmos/gizmos.h"
#include "engine/camera/camera.h"

namespace Corvane::Tarnwick {
namespace {

constexpr float kLinePixels = 2;

ImU32 Packed(Color color) { return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a}); }

void ShowLabel(ImDrawList& list, const Gizmos::Label& label, ImVec2 center) {
  ImFont* font = ImGui::GetFont();
  const ImVec2 size = font->CalcTextSizeA(label.fontSize, FLT_MAX, 0, label.text.c_str());
  // The font has one weight, so bold text is struck twice.
  for (float shift = 0; shift <= (label.isBold ? 1 : 0); ++shift) {
    // Subtracting half the measured size centres the text. Bold text gets a second pass with shift
    // 1, one pixel to the right.
    list.AddText(font, label.fontSize, {center.x - size.x / 2 + shift, center.y - size.y / 2},
                 Packed(label.color), label.text.c_str());
  }
}

}  // namespace

void ShowGizmos(const Gizmos& gizmos, const Camera& camera) {
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  const float height = ImGui::GetIO().DisplaySize.y;
  // HalfSize().y spans half the height of the view. With a display 1080 high and a half size of 5,
  // a metre takes 1080 / 10 = 108 pixels, and a sphere of radius 0.5 gets 54.
  const float pixelsPerMetre = height / (2 * camera.HalfSize().y);
  const auto at = [&](Vec3 point) {
    const Vec3 screen = camera.WorldToScreenPoint(point);
    return ImVec2(screen.x, height - screen.y);
  };

  for (const auto& [corners, color] : gizmos.faces) {
    list.AddQuadFilled(at(corners[0]), at(corners[1]), at(corners[2]), at(corners[3]), Packed(color));
  }
  for (const auto& [center, radius, color] : gizmos.spheres) {
    list.AddCircleFilled(at(center), radius * pixelsPerMetre, Packed(color));
  }
  for (const auto& [from, to, color] : gizmos.lines)
    list.AddLine(at(from), at(to), Packed(color), kLinePixels);
  for (const Gizmos::Label& label : gizmos.labels) ShowLabel(list, label, at(label.position));
}

}  // namespace Corvane::Tarnwick
