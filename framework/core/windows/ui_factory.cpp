/*
 * Creates windows from templates named after their class and keeps the list of those that are
 * open. `Create` finds or makes the root, instantiates the window under it, puts a background
 * behind it if wanted, shows it and then lists it. Subscriptions to the window's `Closing` event
 * undo the last parts: one destroys the background, another takes the window off the list.
 */
#include "framework/core/windows/ui_factory.h"

#include "engine/assets/resources.h"
#include "engine/scene/scenes.h"
#include "framework/core/windows/ui_background.h"

namespace Corvane {
namespace {

namespace UIAssetPath {
const std::string kUIPath = "UI";
const std::string kUIDefault = "UIDefault";
const std::string kUIBackground = "UIBackground";
}  // namespace UIAssetPath

/// One that is not in any scene is made in the active scene from the default templates.
UIRoot& GetUIRoot(UIRootType type) {
  // A root that is already loaded wins, so the default templates are searched only when no scene
  // has one of this type.
  for (UIRoot* root : FindAllInScenes<UIRoot>()) {
    if (root->Type() == type) return *root;
  }

  Resources& resources = Resources::Current();
  for (const std::string& path : resources.List(UIAssetPath::kUIDefault)) {
    if (resources.IsAsset(path)) continue;
    const Template<> candidate = resources.LoadTemplate(path);
    const UIRoot* root = candidate.Prototype().Find<UIRoot>();
    if (root && root->Type() == type) {
      return candidate.Instantiate(Engine::Current().Get<Scenes>().Active()).Get<UIRoot>();
    }
  }
  throw std::runtime_error("There is no UI root of type " + EnumName(type));
}

void CreateBackgroundBehind(Window& window) {
  Resources& resources = Resources::Current();
  // A template at "UI/UIBackground" takes precedence over the one at "UIDefault/UIBackground".
  auto source = resources.FindTemplate<UIBackground>(UIAssetPath::kUIPath + "/" + UIAssetPath::kUIBackground);
  if (!source)
    source = resources.LoadTemplate<UIBackground>(UIAssetPath::kUIDefault + "/" + UIAssetPath::kUIBackground);

  const Ref<UIBackground> background = source.Instantiate(*window.Owner().Parent());
  // Taking the window's own index puts the background right behind this window, and not behind the
  // older ones under the same parent.
  background->Owner().SetSiblingIndex(window.Owner().SiblingIndex());
  if (window.CloseOnBackgroundClick()) {
    background->clickAction = [window = Ref<Window>(window)] { window->Close(); };
  }
  window.Keep(window.Closing.Subscribe([background] {
    // The reference is null if the background has gone already, as when `Closing` is raised a
    // second time.
    if (background) background->Owner().Destroy();
  }));
}

}  // namespace

std::vector<Ref<Window>> UIFactory::OpenedWindows() const {
  // A window that went with its scene never closed.
  std::vector<Ref<Window>> alive = openedWindows;
  std::erase(alive, nullptr);
  return alive;
}

Window& UIFactory::Create(const std::string& name, UIRootType rootType, bool showBackground) {
  const UIRoot& root = GetUIRoot(rootType);
  const Template<Window> source =
      Resources::Current().FindTemplate<Window>(UIAssetPath::kUIPath + "/" + name);
  if (!source) throw std::runtime_error("There is no template for the window " + name);

  // The flag is read from the prototype because the parent must be known before the window exists.
  Window& window =
      source.Instantiate(source.Prototype().IsPopUp() ? root.PopUpsParent() : root.WindowsParent());
  if (showBackground || window.ShowBackground()) CreateBackgroundBehind(window);
  window.Show();

  // Bound to `Closing` and not to `Closed`: while a window fades out, `FindWindow` no longer
  // returns it.
  window.Keep(window.Closing.Subscribe([this, &window] { std::erase(openedWindows, Ref<Window>(window)); }));
  // Drops windows that were destroyed without closing, which would otherwise pile up in the list.
  std::erase(openedWindows, nullptr);
  openedWindows.push_back(window);
  return window;
}

}  // namespace Corvane
