/*
 * Draws two browsers in ImGui, one for scene objects and one for assets, each a filtered list
 * above the details of the selected entry. The lists are rebuilt from the live scenes and
 * resources in each frame, and only the filters and the selections last between frames. Both
 * detail views end in ShowAuthored, which works from an item's TypeInfo.
 */
#include "debug/overlay/inspector.h"

#include <imgui/imgui.h>

#include "engine/assets/field_text.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/type_info.h"
#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"

namespace Corvane::Tarnwick {
namespace {

constexpr float kListShareOfHeight = 0.45f;
constexpr size_t kLongestValue = 600;

std::string TypeNameOf(const Authored& target) {
  // Without a TypeInfo the C++ type's own name stands in, so an item always has a heading.
  return target.AuthoredType() ? target.AuthoredType()->name : ShortTypeName(typeid(target));
}

bool Matches(std::string_view text, std::string_view filter) {
  // Taking the letter as unsigned char matters: std::tolower is undefined for negative values,
  // which bytes beyond ASCII can be. Case is ignored, so "cam" is found in "MainCamera".
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  return filter.empty() || !std::ranges::search(text, filter, {}, lower, lower).empty();
}

bool Matches(const Object& object, std::string_view filter) {
  // An object is listed for its own name or for the type name of any of its components.
  return Matches(object.name, filter) || std::ranges::any_of(object.Components(), [&](const auto& component) {
           return Matches(TypeNameOf(*component), filter);
         });
}

void BeginList(std::span<char> filter) {
  ImGui::SetNextItemWidth(-1);
  ImGui::InputTextWithHint("##Filter", "Name or type", filter.data(), filter.size());
  // The child region opened here stays open for the caller to fill, and the caller must close it
  // with EndChild.
  ImGui::BeginChild("List", {0, ImGui::GetContentRegionAvail().y * kListShareOfHeight}, /*border=*/true);
}

void ShowField(std::string_view name, const std::string& value) {
  ImGui::TextDisabled("%s", std::string(name).c_str());
  ImGui::SameLine();
  // Passing the text through "%s" keeps percent signs in a value from being read as formats. A
  // value of 601 bytes shows its first 600 and then the dots.
  ImGui::TextWrapped("%s%s", value.substr(0, kLongestValue).c_str(),
                     value.size() > kLongestValue ? "..." : "");
}

void ShowAuthored(Authored& target) {
  // The address keeps widgets apart when two components share a type name, and with it a header's
  // title.
  ImGui::PushID(&target);
  const TypeInfo* type = target.AuthoredType();
  // The header is drawn even without a TypeInfo; there is then nothing to list under it.
  if (ImGui::CollapsingHeader(TypeNameOf(target).c_str(), ImGuiTreeNodeFlags_DefaultOpen) && type) {
    for (const TypeInfo::Method& method : type->methods) {
      if (method.isButton && ImGui::Button(method.name.c_str())) Log::Guard([&] { method.call(target); });
    }
    type->show(target, ShowField);
  }
  ImGui::PopID();
}

void ShowObject(Object& object) {
  // The box edits a copy of the object's own flag, and SetActive runs only in a frame where it was
  // clicked.
  if (bool isActive = object.IsActiveSelf(); ImGui::Checkbox(object.name.c_str(), &isActive)) {
    object.SetActive(isActive);
  }
  ShowField("position", FieldText(object.LocalPosition()));
  ShowField("rotation", FieldText(object.LocalRotation()));
  ShowField("scale", FieldText(object.LocalScale()));
  // By index, since a button may add a component.
  for (size_t i = 0; i < object.Components().size(); ++i) ShowAuthored(*object.Components()[i]);
}

}  // namespace

void Inspector::ShowObjects() {
  BeginList(objectFilter);
  for (const auto& scene : Engine::Current().Get<Scenes>().Loaded()) {
    // A first character of zero means an empty filter, which shows the whole tree; otherwise a
    // flat list of matches replaces it.
    objectFilter.front() ? ShowMatches(*scene) : ShowTree(*scene);
  }
  ImGui::EndChild();

  ImGui::BeginChild("Selected");
  if (selectedObject) ShowObject(*selectedObject);
  ImGui::EndChild();
}

void Inspector::ShowTree(Object& object) {
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
  if (object.Children().empty()) flags |= ImGuiTreeNodeFlags_Leaf;
  if (!object.Parent()) flags |= ImGuiTreeNodeFlags_DefaultOpen;
  if (selectedObject.Get() == &object) flags |= ImGuiTreeNodeFlags_Selected;

  const bool isOpen =
      ImGui::TreeNodeEx(&object, flags, "%s%s", object.name.c_str(), object.IsActive() ? "" : " (off)");
  // IsItemClicked refers to the last item drawn, so it has to come right after the node and before
  // the children.
  if (ImGui::IsItemClicked()) selectedObject = object;
  if (!isOpen) return;
  for (const auto& child : object.Children()) ShowTree(*child);
  // TreePop pairs only with a node that was open; a closed one has returned above.
  ImGui::TreePop();
}

void Inspector::ShowMatches(Object& scene) {
  scene.Visit(Among::All, [this](Object& object) {
    if (!Matches(object, objectFilter.data())) return;
    // Objects can share a path, so the address tells their rows apart.
    ImGui::PushID(&object);
    if (ImGui::Selectable(object.Path().c_str(), selectedObject.Get() == &object)) selectedObject = object;
    ImGui::PopID();
  });
}

void Inspector::ShowAssets() {
  BeginList(assetFilter);
  for (Asset* asset : Resources::Current().LoadedAssets()) {
    // The filter is tested against this whole label, so it finds an asset by path or by type.
    const std::string label = fmt::format("{} ({})", asset->AssetPath(), TypeNameOf(*asset));
    if (!Matches(label, assetFilter.data())) continue;
    ImGui::PushID(asset);
    if (ImGui::Selectable(label.c_str(), selectedAsset == asset)) selectedAsset = asset;
    ImGui::PopID();
  }
  ImGui::EndChild();

  ImGui::BeginChild("Selected");
  if (selectedAsset) ShowAuthored(*selectedAsset);
  ImGui::EndChild();
}

}  // namespace Corvane::Tarnwick
