#pragma once

#include <functional>
#include <memory>
#include <span>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/inject/hooks.h"
#include "engine/scene/object.h"

namespace Corvane {

/// A value handed to `Init` ahead of anything bound to its type.
struct ExtraArgument {
  std::type_index type;
  void* value;

  template <class T>
  static ExtraArgument Of(const T& value) {
    return {typeid(T), const_cast<T*>(&value)};
  }
};

/// Makes services and hands them to whoever asks. What it lacks, it asks of its parent.
///
/// Injection has two phases: construct, then call the public method `Init`, whose parameters say what is
/// needed: `T&` the one binding of `T`; `T*` the same or null; `std::vector<T*>` every binding of `T`.
/// In a cycle a service is handed out before its own `Init` has finished, so `Init` should keep what it is
/// given rather than use it. Along the bases that a class lists in `FIELDS`, each `Init` runs, base first.
class Container {
 public:
  /// How one binding makes its instance.
  class Binding {
   public:
    /// Created when the container is built, rather than when first asked for.
    Binding& NonLazy();
    /// Every injection gets an instance of its own.
    Binding& Transient();

   private:
    friend class Container;

    std::function<void*(Binding&)> construct;
    std::function<void(Binding&, void*)> prepare;
    void* instance = nullptr;
    size_t order = 0;
    bool nonLazy = false;
    bool transient = false;
    bool hasHooks = false;
  };

  explicit Container(Container* parent = nullptr);
  Container(const Container&) = delete;
  ~Container();

  /// One `T`, owned by the container, given out as `T` and as each of `Interfaces`. `arguments` are copied
  /// and go to its constructor.
  template <class T, class... Interfaces, class... Arguments>
  Binding& Bind(Arguments... arguments) {
    Binding& binding = AddBinding<T, Interfaces...>();
    binding.construct = [this, arguments...](Binding&) { return Own(std::make_shared<T>(arguments...)); };
    binding.prepare = [this](Binding& made, void* instance) {
      Inject(*static_cast<T*>(instance));
      AddHooks(made, *static_cast<T*>(instance));
    };
    return binding;
  }

  /// A `T` that somebody else owns and that outlives the container's users; `find` is called once, when it
  /// is first needed. A component is injected before it is handed out; anything else is left as it is.
  template <class T, class... Interfaces>
  Binding& BindFrom(std::function<T&()> find) {
    Binding& binding = AddBinding<T, Interfaces...>();
    binding.construct = [find = std::move(find)](Binding&) { return ExtraArgument::Of(find()).value; };
    binding.prepare = [this](Binding& made, void* instance) {
      if constexpr (std::derived_from<T, Component>) InjectOnce(*static_cast<T*>(instance));
      AddHooks(made, *static_cast<T*>(instance));
    };
    return binding;
  }

  /// `BindInstance<IFoo>(foo)` binds `foo` as its own type and as `IFoo`.
  template <class... Interfaces, class T>
  Binding& BindInstance(T& instance) {
    return BindFrom<T, Interfaces...>([&instance]() -> T& { return instance; });
  }

  /// Binds `instance` as `T` and as the class that it really is, which only data knows.
  template <class T>
  Binding& BindByActualType(T& instance) {
    Binding& binding = BindInstance(instance);
    AddContract(typeid(instance),
                {&binding, [](void* bound) { return dynamic_cast<void*>(static_cast<T*>(bound)); }});
    return binding;
  }

  /// Forgets this container's bindings of `T`. One that nothing else leads to is never created.
  template <class T>
  void Unbind() {
    contracts.erase(typeid(T));
  }

  template <class T>
  bool HasBinding() const {
    return Has(typeid(T));
  }

  /// Throws unless the nearest container that binds `T` binds it exactly once.
  template <class T>
  T& Resolve() {
    return *static_cast<T*>(Resolve(typeid(T)));
  }

  /// In binding order, this container's before its parent's.
  template <class T>
  std::vector<T*> ResolveAll() {
    std::vector<T*> all;
    for (void* instance : ResolveAll(typeid(T))) all.push_back(static_cast<T*>(instance));
    return all;
  }

  /// A new injected `T` that the caller owns.
  template <class T>
  std::unique_ptr<T> Instantiate(std::span<const ExtraArgument> extras = {}) {
    auto instance = std::make_unique<T>();
    Inject(*instance, extras);
    return instance;
  }

  /// Adds a component to `object`, injected before it wakes.
  template <class T>
  T& AddComponent(Object& object) {
    T& component = static_cast<T&>(object.Attach(Instantiate<T>()));
    object.WakeComponent(component);
    return component;
  }

  /// Calls the `Init` methods of `T`, the static type of `target`.
  template <class T>
  void Inject(T& target, std::span<const ExtraArgument> extras = {}) {
    if constexpr (HasFields<T>) {
      ForEachBase<T>([&]<class Base>(std::type_identity<Base>) { Inject<Base>(target, extras); });
    }
    if constexpr (requires { &T::Init; }) CallInit<T>(target, &T::Init, extras);
  }

  /// Injects a component or asset that data made, by the type that data named.
  void InjectAuthored(Authored& target);
  /// Injects a component that data made, from its own nearest container, unless that has been done.
  static void InjectOnce(Component& component);

  // The life of a container, driven by its `Context`.

  /// Creates what is not lazy and what has hooks.
  void Build();
  /// Runs `Initialize`, and from now on the two ticks.
  void Initialize();
  void Dispose();

 private:
  struct Contract {
    Binding* binding;
    void* (*cast)(void*);
  };

  struct Hooks {
    size_t order;
    IInitializable* initializable;
    ITickable* tickable;
    ILateTickable* lateTickable;
    IDisposable* disposable;
  };

  template <class Hook, class T>
  static Hook* As(T& instance) {
    if constexpr (std::convertible_to<T*, Hook*>) return &instance;
    return nullptr;
  }

  template <class T, class... Interfaces>
  Binding& AddBinding() {
    Binding& binding = NewBinding();
    binding.hasHooks = std::convertible_to<T*, IInitializable*> || std::convertible_to<T*, ITickable*> ||
                       std::convertible_to<T*, ILateTickable*> || std::convertible_to<T*, IDisposable*>;
    AddContract<T, T>(binding);
    (AddContract<T, Interfaces>(binding), ...);
    return binding;
  }

  template <class T, class Interface>
  void AddContract(Binding& binding) {
    AddContract(typeid(Interface), {&binding, [](void* instance) {
                                      return ExtraArgument::Of<Interface>(*static_cast<T*>(instance)).value;
                                    }});
  }

  template <class T>
  void AddHooks(const Binding& binding, T& instance) {
    if (!binding.hasHooks) return;
    AddHooks({binding.order, As<IInitializable>(instance), As<ITickable>(instance),
              As<ILateTickable>(instance), As<IDisposable>(instance)});
  }

  template <class T, class Declarer, class... Parameters>
  void CallInit(T& target, void (Declarer::*init)(Parameters...), std::span<const ExtraArgument> extras) {
    // An inherited `Init` has had its turn with the base that declares it.
    if constexpr (!HasFields<T> || std::same_as<T, Declarer>) {
      const Injecting injecting(typeid(T));
      // The braces fix the order in which the arguments are resolved.
      std::tuple<Parameters...> arguments{Argument<Parameters>(extras)...};
      std::apply([&](auto&... argument) { (target.*init)(argument...); }, arguments);
    }
  }

  template <class Parameter>
  Parameter Argument(std::span<const ExtraArgument> extras) {
    if constexpr (std::is_reference_v<Parameter>) {
      using T = std::remove_reference_t<Parameter>;
      return *static_cast<T*>(ResolveArgument(typeid(T), extras, /*required=*/true));
    } else if constexpr (std::is_pointer_v<Parameter>) {
      using T = std::remove_pointer_t<Parameter>;
      return static_cast<T*>(ResolveArgument(typeid(T), extras, /*required=*/false));
    } else {
      return ResolveAll<std::remove_pointer_t<typename Parameter::value_type>>();
    }
  }

  /// Marks who is being injected, so that an error can say who asked.
  struct Injecting {
    explicit Injecting(const std::type_info& type);
    ~Injecting();
    const std::type_info* outer;
  };

  Binding& NewBinding();
  void AddContract(const std::type_info& type, Contract contract);
  void AddHooks(Hooks added);
  void* Own(std::shared_ptr<void> instance);
  bool Has(const std::type_info& type) const;
  void* Resolve(const std::type_info& type);
  std::vector<void*> ResolveAll(const std::type_info& type);
  void* ResolveArgument(const std::type_info& type, std::span<const ExtraArgument> extras, bool required);
  static void* InstanceOf(Binding& binding);

  Container* parent;
  std::vector<std::unique_ptr<Binding>> bindings;
  std::unordered_map<std::type_index, std::vector<Contract>> contracts;
  std::vector<std::shared_ptr<void>> owned;
  std::vector<Hooks> hooks;
  Connections ticks;
};

}  // namespace Corvane
