#include "game/ui/hud/counter.h"

#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"

namespace Corvane::Tarnwick {
namespace {

constexpr int kLargestCount = 99;
constexpr float kShowSeconds = 0.4f;
constexpr float kChangeSeconds = 0.3f;
constexpr Vec3 kChangePunch{0.2f};

}  // namespace

void Counter::Show() {
  if (std::exchange(isShown, true)) return;
  showTween.Kill();
  showTween = Tweens::Scale(Owner(), 1, kShowSeconds).SetEase(Ease::OutBack);
}

void Counter::Hide() {
  if (!std::exchange(isShown, false)) return;
  showTween.Kill();
  showTween = Tweens::Scale(Owner(), 0, kShowSeconds).SetEase(Ease::InBack);
}

void Counter::HideInstantly() {
  isShown = false;
  showTween.Kill();
  Owner().SetLocalScale(Vec3(0));
}

// The punch has an object of its own, so that it never ends on a scale caught halfway through showing.
void Counter::DisplayCount(int count) {
  if (count == currentCount) return;
  currentCount = std::min(count, kLargestCount);
  countTxt->SetText(std::to_string(currentCount));
  changeTween.Complete();
  changeTween =
      Tweens::PunchScale(*face, kChangePunch, kChangeSeconds, /*vibrato=*/0).SetEase(Ease::OutCubic);
}

}  // namespace Corvane::Tarnwick
