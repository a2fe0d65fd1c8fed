#pragma once

#include <string>

#include "engine/core/future.h"

namespace Corvane {

class Engine;

/// The engine's online back end. The game starts it and asks nothing more of it.
class IRemoteServices {
 public:
  virtual ~IRemoteServices() = default;

  virtual Future<> Initialize(const std::string& environmentName) = 0;
};

/// Stands in for the back end, and is ready at once.
class LocalRemoteServices : public IRemoteServices {
 public:
  explicit LocalRemoteServices(Engine&) {}

  Future<> Initialize(const std::string& environmentName) override {
    environment = environmentName;
    const Future<> started;
    if (failure) started.Fail(std::make_exception_ptr(std::runtime_error(*failure)));
    started.Complete();
    return started;
  }

  /// The one it was started with.
  std::string environment;
  /// When set, starting fails with this message.
  std::optional<std::string> failure;
};

}  // namespace Corvane
