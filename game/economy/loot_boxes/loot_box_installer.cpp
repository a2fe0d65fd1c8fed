/*
 * Answers a `ReceiveLootBox` signal with two chained commands: the first switches the camera, the
 * second creates the model of the box and opens a window for it. The `forRewarded` flag of the
 * signal picks the window.
 */
#include "game/economy/loot_boxes/loot_box_installer.h"

#include "framework/core/commands/signal_commands.h"
#include "framework/core/windows/ui_factory.h"
#include "game/economy/loot_boxes/loot_box_windows.h"
#include "game/foundation/cameras/switch_camera.h"

namespace Corvane::Tarnwick {
namespace {

using LootBoxes::ReceiveLootBox;

class SwitchToLootBoxCamera : public SwitchCamera {
  CameraType GetCameraType() const override { return CameraType::LootBox; }
};

class CreateLootBoxWindow : public LockableCommand {
 public:
  void Init(const ReceiveLootBox& fired, IUIFactory& factory, IProvider<LootBoxViewParent>& provider) {
    // A copy, so the command does not need the fired signal to live until `Run`. The box it points
    // to still has to.
    signal = fired;
    uiFactory = &factory;
    viewParent = &provider;
  }

 private:
  void Run() override {
    // The model comes first because `Initialize` starts to play it.
    LootBoxes::LootBoxView& model = viewParent->Instance()->CreateView(*signal.lootBox);
    OpenWindow().Initialize(*signal.lootBox, model);
  }

  LootBoxWindow& OpenWindow() const {
    if (signal.forRewarded) return uiFactory->CreateWindow<LootBoxForRewardedAdWindow>(UIRootType::Camera);
    return uiFactory->CreateWindow<LootBoxForFreeWindow>(UIRootType::Camera);
  }

  ReceiveLootBox signal;
  IUIFactory* uiFactory = nullptr;
  IProvider<LootBoxViewParent>* viewParent = nullptr;
};

}  // namespace

void LootBoxInstaller::InstallBindings(Container& container) {
  BindSignalToCommand<ReceiveLootBox>(container).To<SwitchToLootBoxCamera>().To<CreateLootBoxWindow>();
  BindProvider<LootBoxViewParent>(container);
}

}  // namespace Corvane::Tarnwick
