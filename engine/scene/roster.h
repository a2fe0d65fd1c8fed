#pragma once

#include <span>
#include <vector>

#include "engine/scene/engine.h"

namespace Corvane {

/// The running components of one kind, oldest first. Each adds itself in `OnEnable` and leaves in
/// `OnDisable`.
template <class T>
class Roster {
 public:
  explicit Roster(Engine&) {}

  static std::span<T* const> All() { return Members(); }
  static void Add(T& member) { Members().push_back(&member); }
  static void Remove(T& member) { std::erase(Members(), &member); }

 private:
  static std::vector<T*>& Members() { return Engine::Current().Get<Roster>().members; }

  std::vector<T*> members;
};

}  // namespace Corvane
