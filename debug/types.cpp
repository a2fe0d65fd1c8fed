/*
 * Enters the debug types in the type registry and ties the testers' buttons to their methods.
 * `RegisterDebugTypes` is the way in: it adds the snapshot and sample types itself, then passes
 * the same registry to the helper for the testers. Nothing is created or run here; a button only
 * stores which method to call.
 */
#include "debug/console/save_snapshots.h"
#include "debug/debug_tools.h"
#include "debug/samples/audio_loudness_detection.h"
#include "debug/samples/talking_dino.h"
#include "debug/testers/base_testers.h"
#include "debug/testers/debug_buttons.h"
#include "debug/testers/fake_shop.h"
#include "debug/testers/level_flow_tester.h"
#include "debug/testers/scene_testers.h"
#include "debug/testers/window_testers.h"
#include "debug/testers/world_testers.h"
#include "engine/assets/type_registry.h"
#include "engine/inject/signal_bus.h"
#include "engine/ui/image.h"
#include "game/base/airdrops/airdrop_service.h"
#include "game/base/crafting/crafts_service.h"
#include "game/foundation/settings/craftable.h"
#include "game/foundation/settings/resource.h"
#include "game/pawns/tasks/tasks_service.h"
#include "game/ui/billboards/dynamic_ui.h"
#include "game/ui/popups/airdrop_popup.h"
#include "game/ui/popups/clickable_popup.h"
#include "game/world/objects/pile.h"
#include "game/world/parts/unlock_behaviour.h"

namespace Corvane::Tarnwick {
namespace {

// Each label is spelled like its method, but the two are separate: renaming a method breaks the
// build at the pointer, while the text has to be changed by hand.
void RegisterTesters(TypeRegistry& types) {
  types.Add<BaseDebugger>()
      .Button("AddWood", &BaseDebugger::AddWood)
      .Button("AddSteel", &BaseDebugger::AddSteel)
      .Button("AddFood", &BaseDebugger::AddFood);
  types.Add<CraftServiceTester>()
      .Button("StartCraft", &CraftServiceTester::StartCraft)
      .Button("AddResource", &CraftServiceTester::AddResource)
      .Button("AddWork", &CraftServiceTester::AddWork);
  // `Scavenge` needs a pile and is private, so each pile has a public wrapper without arguments to
  // bind to.
  types.Add<DemoCommandsTester>()
      .Button("ScavengePile1", &DemoCommandsTester::ScavengePile1)
      .Button("ScavengePile2", &DemoCommandsTester::ScavengePile2)
      .Button("ScavengePile3", &DemoCommandsTester::ScavengePile3);
  // `Claim` and `Loan` work on the entry and amount set in the component's fields, whereas the
  // other two only log.
  types.Add<ResourceContainerTest>()
      .Button("CountAvailable", &ResourceContainerTest::CountAvailable)
      .Button("Claim", &ResourceContainerTest::Claim)
      .Button("Loan", &ResourceContainerTest::Loan)
      .Button("Print", &ResourceContainerTest::Print);
  // The create buttons bring up a billboard, and the others move the job or container behind it
  // along. Unpacking is bound through two wrappers, fixed at entries 0 and 1.
  types.Add<TestUI>()
      .Button("CreateLootBillboard", &TestUI::CreateLootBillboard)
      .Button("AddLootWork", &TestUI::AddLootWork)
      .Button("CreateUnpackBillboard", &TestUI::CreateUnpackBillboard)
      .Button("UnpackFirstResource", &TestUI::UnpackFirstResource)
      .Button("UnpackSecondResource", &TestUI::UnpackSecondResource);
  // Every press rolls a new batch.
  types.Add<AirdropPopupTest>().Button("Show", &AirdropPopupTest::Show);
  // Three pairs: open or blocked, tool missing or present, resources missing or present.
  types.Add<PopupInteraction>()
      .Button("ShowNoTool", &PopupInteraction::ShowNoTool)
      .Button("ShowBlocked", &PopupInteraction::ShowBlocked)
      .Button("ShowToolMissing", &PopupInteraction::ShowToolMissing)
      .Button("ShowToolPresent", &PopupInteraction::ShowToolPresent)
      .Button("ShowResourcesMissing", &PopupInteraction::ShowResourcesMissing)
      .Button("ShowResourcesPresent", &PopupInteraction::ShowResourcesPresent);
  types.Add<ShopWindowTest>().Button("Open", &ShopWindowTest::Open).Button("Close", &ShopWindowTest::Close);
  types.Add<CallbackTester>()
      .Button("StartWalk", &CallbackTester::StartWalk)
      .Button("StopWalk", &CallbackTester::StopWalk)
      .Button("Hit", &CallbackTester::Hit);
  types.Add<CarAnimation>().Button("Play", &CarAnimation::Play);
  types.Add<NavMeshManager>()
      .Button("DisableAll", &NavMeshManager::DisableAll)
      .Button("EnableAll", &NavMeshManager::EnableAll);
  types.Add<LevelFlowTester>().Button("Begin", &LevelFlowTester::Begin);
  types.Add<AirdropDebug>().Button("OnClick", &AirdropDebug::OnClick);
  types.Add<TimeScaleToggle>().Button("Toggle", &TimeScaleToggle::Toggle);
  // These last two are registered as types only, with no button.
  types.Add<MediationSdkButton>();
  types.Add<FakeShopInstaller>();
}

}  // namespace

void RegisterDebugTypes(TypeRegistry& types) {
  types.Add<DeviceSaveSnapshot>();
  types.Add<DeviceSaveSnapshotCollection>();

  types.Add<AudioClip>();
  types.Add<AudioLoudnessDetection>();
  types.Add<BonePuppet>();
  types.Add<TalkingDino>();

  RegisterTesters(types);
}

}  // namespace Corvane::Tarnwick
