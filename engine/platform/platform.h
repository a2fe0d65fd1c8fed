#pragma once

#include <string>
#include <string_view>

#include "engine/platform/device.h"
#include "engine/scene/engine.h"
#include "engine/storage/disk_files.h"

namespace Corvane {

class IAdMediation;
class IAttribution;
class IEventAnalytics;
class IRemoteServices;

/// The way to everything outside the simulation. Until told to `Use` another, it hands out the disk, a
/// `HeadlessDevice` and the local stand-ins for the services, which tests reach with `Engine::Get`.
class Platform {
 public:
  explicit Platform(Engine& engine) : engine(engine) {}

  static Platform& Current() { return Engine::Current().Get<Platform>(); }

  IFileOperations& Files() { return *files; }
  IDevice& Device();
  IAdMediation& Ads();
  IEventAnalytics& EventAnalytics();
  IAttribution& Attribution();
  IRemoteServices& RemoteServices();

  /// What is given must last as long as the engine, as one of its systems does.
  void Use(IFileOperations& given) { files = &given; }
  void Use(IDevice& given) { device = &given; }
  void Use(IAdMediation& given) { ads = &given; }
  void Use(IEventAnalytics& given) { eventAnalytics = &given; }
  void Use(IAttribution& given) { attribution = &given; }
  void Use(IRemoteServices& given) { remoteServices = &given; }

  /// Random, made on first use and kept in the preferences: it tells installs apart and says nothing else.
  std::string DeviceId();

  /// Opens a web or mail address, or a page among the assets by its path ("Pages/privacy.html"). Anything
  /// else is refused with an error line.
  void OpenUrl(std::string_view link);

 private:
  Engine& engine;
  DiskFiles disk;
  IFileOperations* files = &disk;
  IDevice* device = nullptr;
  IAdMediation* ads = nullptr;
  IEventAnalytics* eventAnalytics = nullptr;
  IAttribution* attribution = nullptr;
  IRemoteServices* remoteServices = nullptr;
};

}  // namespace Corvane
