/*
 * Bindings know how to make an instance; contracts map a type to the bindings that answer for it.
 * A request finds the contract, has `InstanceOf` construct and inject the instance if need be, and
 * casts it to the type asked for; injecting makes further requests in turn. `Build`, `Initialize`
 * and `Dispose` run in that order.
 */
#include "engine/inject/container.h"

#include <algorithm>
#include <ranges>

#include "engine/core/log.h"
#include "engine/core/type_info.h"
#include "engine/core/type_name.h"
#include "engine/scene/engine.h"

namespace Corvane {
namespace {

const std::type_info* beingInjected = nullptr;

[[noreturn]] void ThrowUnresolved(std::string_view problem, const std::type_info& type) {
  const std::string asker = beingInjected ? ", needed by " + FullTypeName(*beingInjected) : "";
  throw std::runtime_error(fmt::format("{} {}{}", problem, FullTypeName(type), asker));
}

}  // namespace

// Injections nest when one `Init` causes another service to be made, so the outer type is put back
// afterwards.
Container::Injecting::Injecting(const std::type_info& type) : outer(std::exchange(beingInjected, &type)) {}

Container::Injecting::~Injecting() { beingInjected = outer; }

Container::Binding& Container::Binding::NonLazy() {
  nonLazy = true;
  return *this;
}

Container::Binding& Container::Binding::Transient() {
  transient = true;
  return *this;
}

Container::Container(Container* parent) : parent(parent) { BindInstance(*this); }

// A service enters `owned` before its `Init` runs, so services first made by that `Init` are
// destroyed ahead of it.
Container::~Container() {
  while (!owned.empty()) owned.pop_back();
}

Container::Binding& Container::NewBinding() {
  Binding& binding = *bindings.emplace_back(std::make_unique<Binding>());
  binding.order = bindings.size();
  return binding;
}

void Container::AddContract(const std::type_info& type, Contract contract) {
  contracts[type].push_back(contract);
}

void Container::AddHooks(Hooks added) {
  // Hooks are kept in binding order, not creation order: adding 2 to 1, 3 gives 1, 2, 3. Instances
  // of one transient binding stay in creation order.
  hooks.insert(std::ranges::upper_bound(hooks, added.order, {}, &Hooks::order), added);
}

void* Container::Own(std::shared_ptr<void> instance) { return owned.emplace_back(std::move(instance)).get(); }

bool Container::Has(const std::type_info& type) const {
  return contracts.contains(type) || (parent && parent->Has(type));
}

// A cycle needs a binding that is not transient, since transient instances are not recorded and
// would be made without end.
void* Container::InstanceOf(Binding& binding) {
  if (binding.instance) return binding.instance;
  void* instance = binding.construct(binding);
  // Known before `Init` runs, which is what lets a cycle close.
  if (!binding.transient) binding.instance = instance;
  binding.prepare(binding, instance);
  return instance;
}

void* Container::Resolve(const std::type_info& type) {
  const auto found = contracts.find(type);
  if (found == contracts.end()) {
    if (!parent) ThrowUnresolved("Nothing is bound to", type);
    return parent->Resolve(type);
  }
  if (found->second.size() > 1) ThrowUnresolved("More than one thing is bound to", type);
  // Copied, because `InstanceOf` can run code that binds more to this type and moves the vector's
  // elements.
  const Contract contract = found->second.front();
  return contract.cast(InstanceOf(*contract.binding));
}

std::vector<void*> Container::ResolveAll(const std::type_info& type) {
  std::vector<void*> all;
  for (Container* container = this; container; container = container->parent) {
    const auto found = container->contracts.find(type);
    if (found == container->contracts.end()) continue;
    for (const Contract& contract : std::vector(found->second)) {
      all.push_back(contract.cast(InstanceOf(*contract.binding)));
    }
  }
  return all;
}

void* Container::ResolveArgument(const std::type_info& type, std::span<const ExtraArgument> extras,
                                 bool required) {
  const auto extra = std::ranges::find(extras, std::type_index(type), &ExtraArgument::type);
  if (extra != extras.end()) return extra->value;
  // An optional argument is null only when no container binds the type; two bindings in the
  // nearest one still throw.
  return required || Has(type) ? Resolve(type) : nullptr;
}

void Container::InjectAuthored(Authored& target) {
  if (const TypeInfo* type = target.AuthoredType()) type->inject(target, *this);
}

void Container::InjectOnce(Component& component) {
  Container* container = component.Owner().NearestContainer();
  // Marked before injecting, so a cycle back to the component stops here. Without a container it
  // stays unmarked for a later call.
  if (container && !std::exchange(component.injected, true)) container->InjectAuthored(component);
}

void Container::Build() {
  std::vector<bool> reachable(bindings.size() + 1);
  // `Unbind` removes contracts but not the binding itself, so a binding without contracts is
  // passed over.
  for (const auto& [type, bound] : contracts) {
    for (const Contract& contract : bound) reachable[contract.binding->order] = true;
  }
  for (size_t order = 1; order < reachable.size(); ++order) {
    Binding& binding = *bindings[order - 1];
    if (reachable[order] && !binding.transient && (binding.nonLazy || binding.hasHooks)) InstanceOf(binding);
  }
}

void Container::Initialize() {
  // Runs over a copy, since a hook may create services that insert into `hooks`. The ticks below
  // use an index for the same reason.
  for (const Hooks& hook : std::vector(hooks)) {
    if (hook.initializable) Log::Guard([&] { hook.initializable->Initialize(); });
  }
  ticks += Engine::Current().During(Phase::Update, [this] {
    for (size_t i = 0; i < hooks.size(); ++i) {
      if (ITickable* tickable = hooks[i].tickable) Log::Guard([&] { tickable->Tick(); });
    }
  });
  ticks += Engine::Current().During(Phase::LateUpdate, [this] {
    for (size_t i = 0; i < hooks.size(); ++i) {
      if (ILateTickable* tickable = hooks[i].lateTickable) Log::Guard([&] { tickable->LateTick(); });
    }
  });
}

void Container::Dispose() {
  // Ticks stop before anything is disposed, and emptying `hooks` leaves a second call nothing to
  // do.
  ticks.Clear();
  const std::vector<Hooks> disposed = std::exchange(hooks, {});
  for (const Hooks& hook : disposed | std::views::reverse) {
    if (hook.disposable) Log::Guard([&] { hook.disposable->Dispose(); });
  }
}

}  // namespace Corvane
