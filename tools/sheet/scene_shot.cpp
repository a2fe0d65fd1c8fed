/*
 * Builds a scene, template or model, wakes it and draws it several times from one fixed view, then
 * returns the last picture and prints the quickest time. Before that it walks the JSON files that
 * Resources lists and registers empty types for names the registry lacks. This has to come before
 * the scene is looked up and built, so that those names are known by then.
 */
#include "tools/sheet/scene_shot.h"

#include <nlohmann/json.hpp>

#include "engine/assets/template_data.h"
#include "engine/assets/type_registry.h"
#include "engine/render/model_renderer.h"
#include "engine/render/models/model.h"
#include "engine/render/renderer.h"
#include "engine/render/scenery.h"
#include "engine/scene/scenes.h"
#include "tools/sheet/marks.h"
#include "tools/sheet/options.h"

namespace Corvane::Sheet {
namespace {

/// Stands in for a type that the tool does not know, and takes any data.
class IgnoredComponent : public Component {
 public:
  void ReadData(const DataNode&) {}

  FIELDS(IgnoredComponent, (Component), (), ());
};

class IgnoredAsset : public Asset {
 public:
  void ReadData(const DataNode&) {}

  FIELDS(IgnoredAsset, (Asset), (), ());
};

// Walks everything, as an asset can hold others at any depth. On an array `find` gives `end()`, so
// only its elements are looked at. A name is added once, since Find knows it from then on.
void IgnoreUnknownAssets(const Json& json, TypeRegistry& types) {
  if (!json.is_structured()) return;
  const auto type = json.find("$type");
  if (type != json.end() && type->is_string() && !types.Find(type->get<std::string>()))
    types.Add<IgnoredAsset>(*type);
  for (const Json& inner : json) IgnoreUnknownAssets(inner, types);
}

// An object with a "$type" is an asset and left to IgnoreUnknownAssets. In others, a key that
// starts with a capital is taken for a component, while "children" and "overrides" lead to further
// objects.
void IgnoreUnknownComponents(const Json& object, TypeRegistry& types) {
  if (!object.is_object() || object.contains("$type")) return;
  for (const auto& [key, value] : object.items()) {
    if (key == "children" || key == "overrides") {
      for (const Json& child : value) IgnoreUnknownComponents(child, types);
    } else if (key[0] >= 'A' && key[0] <= 'Z' && !types.Find(key)) {
      types.Add<IgnoredComponent>(key);
    }
  }
}

void IgnoreUnknownTypes(Resources& resources) {
  for (const std::string& path : resources.List("")) {
    // Without exceptions a malformed file gives a discarded value, which is neither object nor
    // array, so both walks return at once.
    const Json json = Json::parse(resources.ReadFile(path + ".json"), nullptr, /*allow_exceptions=*/false);
    IgnoreUnknownComponents(json, resources.Types());
    IgnoreUnknownAssets(json, resources.Types());
  }
}

Object& SetUp(const Options& options) {
  Resources& resources = Resources::Current();
  IgnoreUnknownTypes(resources);
  const TemplateData* data = resources.FindTemplateData(options.scene);
  // A path with no template is taken for a model and gets a bare object to carry it.
  Object& root = Engine::Current().Get<Scenes>().Add(data ? data->Build(TemplateData::Use::Copy)
                                                          : Object::CreateDormant(options.scene));
  if (!data) root.Add<ModelRenderer>().SetModel(&resources.Load<Model>(options.scene));
  // Comes before Wake, so that hidden objects are already inactive when the tree wakes. Every
  // object with a listed name is switched off.
  root.Visit(Among::All, [&](Object& object) {
    if (std::ranges::count(options.hidden, object.name) > 0) object.SetActive(false);
  });
  root.Wake();
  return root;
}

Mesh MarkBlocks(const Object& root) {
  std::vector<Footprint> footprints;
  for (const Scenery* scenery : root.FindAllInChildren<Scenery>()) {
    std::ranges::copy(scenery->Footprints(), std::back_inserter(footprints));
  }
  return FootprintMarks(footprints);
}

}  // namespace

Bitmap DrawSceneShot(const Options& options, Renderer& renderer) {
  // The object stays in Scenes, from where the Stage can collect it. The marks are built once and
  // must outlive the loop, as each list points to them.
  const Mesh blocks = MarkBlocks(SetUp(options));
  // The centre is x and z on the ground. The default 540 x 960 pixels at 30 per metre give a half
  // size of 9 x 16 m.
  const RenderView view{{options.center.x, 0, options.center.y},
                        Euler({kPlayAngles.x, options.yaw.value_or(kPlayAngles.y), 0}),
                        Vec2(options.size) / options.pixelsPerMetre.value_or(kPlayPixelsPerMetre) / 2.f};

  // The first frame builds meshes and shaders; the quickest of a few shows what a frame costs.
  constexpr int kFrames = 5;
  // Starts far above what a frame takes, so that the first one replaces it.
  std::chrono::duration<double, std::milli> quickest = std::chrono::hours(1);
  Bitmap image;
  for (int frame = 0; frame < kFrames; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    DrawList list = Engine::Current().Get<Stage>().Collect(view);
    if (options.showsBlocks) list.Add(MeshDraw{&blocks});
    renderer.DrawWorld(list, options.size);
    // Reading back is part of the measured time, along with collecting and drawing.
    image = renderer.ReadPixels();
    quickest = std::min<decltype(quickest)>(quickest, std::chrono::steady_clock::now() - start);
  }
  fmt::print("{} draw calls, {} triangles, {:.1f} ms\n", renderer.Stats().drawCalls,
             renderer.Stats().triangles, quickest.count());
  return image;
}

}  // namespace Corvane::Sheet
