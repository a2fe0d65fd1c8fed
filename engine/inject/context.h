#pragma once

#include <memory>

#include "engine/inject/container.h"

namespace Corvane {

/// Binds services in the container of the `Context` on the same object.
class Installer : public Component {
 public:
  virtual void InstallBindings(Container& container) = 0;

  FIELDS(Installer, (Component), (), ());
};

/// Gives the tree under its object a container, filled by the installers on that object. The container's
/// parent is that of the nearest context above, or for a scene's root that of the first scene.
/// On a scene's root it comes before the other components, so that it is the first thing to start.
class Context : public Component {
 public:
  /// Gives a dormant tree its containers and injects it; a context that does not run by itself keeps its
  /// part of the tree waiting for `Run`.
  static void Compose(Object& tree);

  /// Installs, injects the tree and builds the container. Does nothing the second time.
  void Run();

 private:
  void Start() override;
  void OnDestroy() override;

  /// Installs the contexts of the tree, and lists the components that they leave ready for injection.
  static void Prepare(Object& tree, std::vector<Component*>& components, std::vector<Context*>& contexts);
  void Install();

  bool autoRun = true;
  std::unique_ptr<Container> container;

  FIELDS(Context, (Component), (), (autoRun));
};

}  // namespace Corvane
