#pragma once

#include <ranges>
#include <vector>

#include "engine/core/type_name.h"
#include "framework/core/windows/ui_root.h"
#include "framework/core/windows/window.h"

namespace Corvane {

/// Opens and closes windows by their class.
class IUIFactory {
 public:
  virtual ~IUIFactory() = default;

  /// From creation until they start closing, oldest first.
  virtual std::vector<Ref<Window>> OpenedWindows() const = 0;

  /// Creates and shows a window, injected by the container of its root. Throws when there is no such root or
  /// template. `showBackground` dims what is behind it even if its template does not ask for that.
  template <std::derived_from<Window> T>
  T& CreateWindow(UIRootType rootType = UIRootType::Local, bool showBackground = false) {
    return dynamic_cast<T&>(Create(ShortTypeName(typeid(T)), rootType, showBackground));
  }

  /// Closes every open `T`, the newest first.
  template <std::derived_from<Window> T>
  void CloseWindow() {
    const std::vector<Ref<Window>> windows = OpenedWindows();
    for (const Ref<Window>& window : windows | std::views::reverse) {
      if (dynamic_cast<T*>(window.Get())) window->Close();
    }
  }

  /// The oldest open `T`, or null.
  template <std::derived_from<Window> T>
  T* FindWindow() const {
    for (const Ref<Window>& window : OpenedWindows()) {
      if (T* match = dynamic_cast<T*>(window.Get())) return match;
    }
    return nullptr;
  }

 private:
  virtual Window& Create(const std::string& name, UIRootType rootType, bool showBackground) = 0;
};

class UIFactory : public IUIFactory {
 public:
  std::vector<Ref<Window>> OpenedWindows() const override;

 private:
  Window& Create(const std::string& name, UIRootType rootType, bool showBackground) override;

  std::vector<Ref<Window>> openedWindows;
};

}  // namespace Corvane
