/*
 * Hands out the device and the services, each being the one given through Use or else a local one
 * fetched from the engine. The choice is made at each call, so a later Use takes effect at once
 * for new callers. Links and the install's id are handled here too, through the same device and
 * the preferences.
 */
#include "engine/platform/platform.h"

#include <cctype>
#include <random>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/services/local_ad_mediation.h"
#include "engine/services/local_analytics.h"
#include "engine/services/remote_services.h"
#include "engine/storage/preferences.h"

namespace Corvane {
namespace {

constexpr std::string_view kDeviceIdKey = "device.id";

std::string FileUrl(const std::filesystem::path& file) {
  std::string url = "file://";
  // The letter is unsigned because isalnum is undefined for negative values. A space becomes
  // "%20". The file must exist, or canonical throws.
  for (const unsigned char letter : std::filesystem::canonical(file).string()) {
    const bool isPlain =
        std::isalnum(letter) || std::string_view("/-._").find(letter) != std::string_view::npos;
    url += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
  }
  return url;
}

}  // namespace

IDevice& Platform::Device() { return device ? *device : engine.Get<HeadlessDevice>(); }

IAdMediation& Platform::Ads() { return ads ? *ads : engine.Get<LocalAdMediation>(); }

IEventAnalytics& Platform::EventAnalytics() {
  return eventAnalytics ? *eventAnalytics : engine.Get<LocalEventAnalytics>();
}

IAttribution& Platform::Attribution() { return attribution ? *attribution : engine.Get<LocalAttribution>(); }

IRemoteServices& Platform::RemoteServices() {
  return remoteServices ? *remoteServices : engine.Get<LocalRemoteServices>();
}

std::string Platform::DeviceId() {
  Preferences& preferences = engine.Get<Preferences>();
  if (!preferences.HasKey(kDeviceIdKey)) {
    // Not from the engine's generator: two installs with one seed must still differ.
    std::random_device entropy;
    // The entropy only seeds a generator, whose Guid is stored at once; later calls find the key
    // and return the same id.
    preferences.Set(kDeviceIdKey, Rng(std::uniform_int_distribution<uint64_t>()(entropy)).Guid());
  }
  return *preferences.Find(kDeviceIdKey);
}

void Platform::OpenUrl(std::string_view link) {
  if (link.starts_with("https://") || link.starts_with("http://") || link.starts_with("mailto:")) {
    return Device().Browse(std::string(link));
  }
  // Any ".." refuses the path, even inside a name such as "a..b.html".
  const bool staysAmongAssets = !link.starts_with('/') && link.find("..") == std::string_view::npos;
  const auto page = staysAmongAssets && !link.empty() ? engine.Get<Resources>().Locate(link) : std::nullopt;
  if (!page) return Log::Error("Cannot open \"{}\": it is neither an address nor a page of the game", link);
  Device().Browse(FileUrl(*page));
}

}  // namespace Corvane
