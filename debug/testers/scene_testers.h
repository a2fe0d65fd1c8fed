#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"

namespace Corvane::Tarnwick {

/// Works the animator on its object.
class CallbackTester : public Component {
 public:
  void StartWalk() { Owner().Get<Animator>().SetBool(walkKey, true); }
  void StopWalk() { Owner().Get<Animator>().SetBool(walkKey, false); }
  void Hit() { Owner().Get<Animator>().SetTrigger(hitKey); }

 private:
  std::string walkKey;
  std::string hitKey;

  FIELDS(CallbackTester, (Component), (walkKey, hitKey), ());
};

/// Lifts its object by its own scale in height.
class CarAnimation : public Component {
 public:
  void Play() { Tweens::MoveBy(Owner(), kUp * Owner().LocalScale().y, duration).SetEase(ease); }

 private:
  float duration = 1;
  Ease ease = Ease::Linear;

  FIELDS(CarAnimation, (Component), (duration), (ease));
};

/// Shows or hides every object of the active scene that has its tag.
class NavMeshManager : public Component {
 public:
  void EnableAll() { SetAllActive(true); }
  void DisableAll() { SetAllActive(false); }

 private:
  void SetAllActive(bool isActive) {
    Engine::Current().Get<Scenes>().Active().Visit(Among::All, [&](Object& object) {
      if (object.tag == navMeshTag) object.SetActive(isActive);
    });
  }

  std::string navMeshTag;

  FIELDS(NavMeshManager, (Component), (navMeshTag), ());
};

}  // namespace Corvane::Tarnwick
