#pragma once

#include <unordered_map>

#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"

namespace Corvane::Tarnwick {

class IAnimatorCallbacksReceiver {
 public:
  virtual ~IAnimatorCallbacksReceiver() = default;
  /// The hash is `Animator::StringToHash` of the key.
  virtual void OnStateEnter(int animationHash, const std::string& animationKey) = 0;
  virtual void OnStateExit(int animationHash, const std::string& animationKey) = 0;
};

/// Passes what an animator's `AnimatorCallbacksSender` states report to that animator's one receiver.
/// Receivers subscribe when they are enabled and unsubscribe when they are disabled.
class AnimatorCallbacksService {
 public:
  /// Throws when the animator has a receiver already.
  void Subscribe(const Animator& animator, IAnimatorCallbacksReceiver& receiver);
  void Unsubscribe(const Animator& animator) { receivers.erase(&animator); }

  void SendStateEnter(const Animator& animator, int animationHash, const std::string& animationKey) const;
  void SendStateExit(const Animator& animator, int animationHash, const std::string& animationKey) const;

 private:
  IAnimatorCallbacksReceiver* FindReceiver(const Animator& animator) const;

  std::unordered_map<const Animator*, IAnimatorCallbacksReceiver*> receivers;
};

/// Reports, under its key, that the state it stands on was entered or left.
class AnimatorCallbacksSender : public StateBehaviour {
 public:
  void Init(AnimatorCallbacksService& service);

  std::unique_ptr<StateBehaviour> Clone() const override {
    return std::make_unique<AnimatorCallbacksSender>(*this);
  }
  void OnStateEnter(Animator& animator) override;
  void OnStateExit(Animator& animator) override;

 private:
  std::string animationKey;

  AnimatorCallbacksService* callbackService = nullptr;
  int animationHash = 0;

  FIELDS(AnimatorCallbacksSender, (StateBehaviour), (animationKey), ());
};

/// Logs what the animator beside it reports, as an aid to authoring.
class AnimatorCallbacksReceiver : public Component, public IAnimatorCallbacksReceiver {
 public:
  void Init(AnimatorCallbacksService& service) { callbacksService = &service; }

  void OnStateEnter(int animationHash, const std::string& animationKey) override;
  void OnStateExit(int animationHash, const std::string& animationKey) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  AnimatorCallbacksService* callbacksService = nullptr;

  FIELDS(AnimatorCallbacksReceiver, (Component), (), ());
};

}  // namespace Corvane::Tarnwick
