#pragma once

#include "game/ui/billboards/billboard.h"

namespace Corvane {
class LocalizedText;
}  // namespace Corvane

namespace Corvane::Tarnwick {

class CraftProcess;
class PercentBar;
class ResourceList;
class WorkReceiver;

/// How much of a job is done. It closes when the job is complete, or gone.
class WorkReceiverBillboard : public ABillboard {
 public:
  void Initialize(WorkReceiver& receiver);

 private:
  void LateUpdate() override;

  Ref<PercentBar> bar;

  Ref<WorkReceiver> workReceiver;

  FIELDS(WorkReceiverBillboard, (ABillboard), (bar), ());
};

/// What has been delivered to a craft, and then how far its work has come. It closes with the craft.
class CraftProcessBillboard : public ABillboard {
 public:
  void Initialize(CraftProcess& process);

 private:
  void UpdateState();
  void UpdateResources();
  void UpdateWork();

  Ref<ResourceList> resourcesView;
  Color resourceColor;
  Color completedResourceColor;
  Ref<Object> workView;
  Ref<PercentBar> bar;
  Ref<LocalizedText> workName;

  Ref<CraftProcess> craftProcess;

  FIELDS(CraftProcessBillboard, (ABillboard),
         (resourcesView, resourceColor, completedResourceColor, workView, bar, workName), ());
};

}  // namespace Corvane::Tarnwick
