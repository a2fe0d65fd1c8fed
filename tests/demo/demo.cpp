/*
 * Supplies the demo scene's two components, its asset folders and the registration of its types. A
 * tap on the ground becomes a ray, then a destination for the agent, then a routine that keeps the
 * walking animation on until arrival. List rows report a press in a title text and in the log.
 */
#include "tests/demo/demo.h"

#include "engine/animation/animator.h"
#include "engine/assets/asset_folders.h"
#include "engine/assets/type_registry.h"
#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/raycast.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"

namespace Corvane {
namespace {

/// Walks to where the ground is tapped, and remembers on quitting how often it has.
class DemoWalker : public Component {
  void Start() override {
    whileAlive += Input::Current().WorldTouchEvent.Subscribe(this, &DemoWalker::OnTouch);
    Log::Info("Ready");
  }

  void OnApplicationQuit() override { Preferences::Current().Set("walks", std::to_string(walks)); }

  void OnTouch(const Touch& touch) {
    // Only lifting the finger sends the figure off. A tap that hits nothing leaves a walk under
    // way as it is.
    if (touch.phase != TouchPhase::Up) return;
    if (const auto hit = Raycast(Camera::Main()->ScreenPointToRay(touch.position))) {
      // Without this the earlier walk's routine would go on waiting too and log a second arrival.
      StopAllRoutines();
      StartRoutine(WalkTo(hit->point));
    }
  }

  Coroutine WalkTo(Vec3 destination) {
    // Counts walks begun, so one cut short by a new tap counts as well.
    ++walks;
    agent->SetDestination(destination);
    animator->SetBool("Walking", true);
    // Just after SetDestination the path may still be pending; HasPath alone could then be false
    // and end the walk at once.
    co_await WaitUntil([this] { return !agent->IsPathPending() && !agent->HasPath(); });
    animator->SetBool("Walking", false);
    Log::Info("Arrived at {} {}", std::lround(Owner().Position().x), std::lround(Owner().Position().z));
  }

  Ref<NavAgent> agent;
  Ref<Animator> animator;
  int walks = 0;

  FIELDS(DemoWalker, (Component), (agent, animator), ());
};

class DemoRow : public Component {
 public:
  void Pick() {
    title->SetText("Picked " + Owner().name);
    Log::Info("{}", title->GetText());
  }

 private:
  // The label is set once. Renaming the object later changes what Pick reports but not the label.
  void Awake() override { label->SetText(Owner().name); }

  Ref<Text> label;
  Ref<Text> title;

  FIELDS(DemoRow, (Component), (label, title), ());
};

}  // namespace

std::vector<std::filesystem::path> DemoAssetFolders() {
  std::vector<std::filesystem::path> folders = ShippedAssetFolders();
  // The folder sits beside the first shipped one: "x/assets" gives "x/demo-assets".
  folders.insert(folders.begin(), folders.front().parent_path() / "demo-assets");
  return folders;
}

void RegisterDemoTypes(Engine& engine) {
  TypeRegistry& types = engine.Get<Resources>().Types();
  types.Add<DemoWalker>();
  // Pick is registered by name because no code here calls it directly.
  types.Add<DemoRow>().Method("Pick", &DemoRow::Pick);
}

}  // namespace Corvane
