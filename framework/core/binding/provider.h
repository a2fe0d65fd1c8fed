#pragma once

#include "engine/inject/container.h"

/// How a service or command of the app container reaches an object of a scene that is loaded later.
namespace Corvane {

template <class T>
class IProvider {
 public:
  virtual ~IProvider() = default;
  /// Empty until the object has started, so ask when it is needed and not in `Init`.
  virtual Ref<T> Instance() const = 0;
};

template <class T>
class IRegistry {
 public:
  virtual ~IRegistry() = default;
  /// The latest wins.
  virtual void Registry(Ref<T> instance) = 0;
};

template <class T>
class Provider : public IProvider<T>, public IRegistry<T> {
 public:
  Ref<T> Instance() const override { return instance; }
  void Registry(Ref<T> registered) override { instance = std::move(registered); }

 private:
  Ref<T> instance;
};

template <class T>
void BindProvider(Container& container) {
  container.Bind<Provider<T>, IProvider<T>, IRegistry<T>>();
}

/// A component that registers itself with the provider of `Interface` when it starts.
template <class Self, class Interface = Self>
class SceneProvided : public Component {
 public:
  void Init(IRegistry<Interface>& injectedRegistry) { registry = &injectedRegistry; }

 protected:
  void Start() override { registry->Registry(static_cast<Self&>(*this)); }

 private:
  IRegistry<Interface>* registry = nullptr;

  FIELDS(SceneProvided, (Component), (), ());
};

}  // namespace Corvane
