/*
 * Composing works in passes over a tree: `Prepare` installs containers from the top down while it
 * gathers components, then the components are injected, and only after that are the new containers
 * built. `Run` lifts the hold on a waiting context and composes its own subtree.
 */
#include "engine/inject/context.h"

#include "engine/scene/scenes.h"

namespace Corvane {

void Context::Compose(Object& tree) {
  std::vector<Component*> components;
  std::vector<Context*> contexts;
  Prepare(tree, components, contexts);
  for (Component* component : components) Container::InjectOnce(*component);
  for (Context* context : contexts) context->container->Build();
}

void Context::Prepare(Object& tree, std::vector<Component*>& components, std::vector<Context*>& contexts) {
  if (Context* context = tree.Find<Context>(); context && !context->container) {
    // The walk stops here, so nothing on this object or below it is listed for injection.
    if (!context->autoRun) return;
    context->Install();
    // Outer contexts are listed before nested ones, so their containers are built first.
    contexts.push_back(context);
  }
  for (const auto& component : tree.Components()) components.push_back(component.get());
  for (size_t i = 0; i < tree.Children().size(); ++i) Prepare(*tree.Children()[i], components, contexts);
}

void Context::Install() {
  const Object* above = Owner().Parent();
  if (!above) above = Engine::Current().Get<Scenes>().Loaded().front().get();
  container = std::make_unique<Container>(above->NearestContainer());
  Owner().SetContainer(container.get());

  for (Installer* installer : Owner().FindAll<Installer>()) {
    Container::InjectOnce(*installer);
    installer->InstallBindings(*container);
  }
}

void Context::Run() {
  autoRun = true;
  Compose(Owner());
}

void Context::Start() {
  if (container) container->Initialize();
}

void Context::OnDestroy() {
  if (container) container->Dispose();
}

}  // namespace Corvane
