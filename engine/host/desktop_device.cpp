/*
 * Answers the platform's questions about the machine from the operating system and SDL. The facts
 * are gathered once, in the constructor, which then registers the device with the platform; the
 * network is asked afresh on each call. The microphone is opened by the first read and stays open
 * between reads, its samples collecting in a buffer.
 */
#include "engine/host/desktop_device.h"

#include <fstream>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"

namespace Corvane {
namespace {

SystemLanguage PreferredLanguage() {
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  return locales && locales->language ? LanguageOfCode(locales->language) : SystemLanguage::English;
}

DeviceFacts GatherFacts() {
  utsname system{};
  uname(&system);
  std::string model;
  // Where the file cannot be read the model stays empty, and the processor architecture stands in
  // for it.
  std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
  return {.language = PreferredLanguage(),
          .model = model.empty() ? system.machine : model,
          .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
          .graphicsName = Renderer::GraphicsName()};
}

SDL_AudioDeviceID OpenMicrophone() {
  const SDL_AudioSpec format{.freq = 48000, .format = AUDIO_F32SYS, .channels = 1, .samples = 512};
  const bool hasAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // 0 is SDL's own mark for a device that did not open, so a failed start of the audio takes the
  // same path.
  const SDL_AudioDeviceID device =
      hasAudio ? SDL_OpenAudioDevice(nullptr, /*iscapture=*/1, &format, nullptr, 0) : 0;
  if (device) {
    // SDL opens a device paused; nothing is recorded until this call.
    SDL_PauseAudioDevice(device, 0);
  } else {
    Log::Warning("There is no microphone: {}", SDL_GetError());
  }
  return device;
}

}  // namespace

DesktopDevice::DesktopDevice(Engine& engine) : facts(GatherFacts()) { engine.Get<Platform>().Use(*this); }

DesktopDevice::~DesktopDevice() {
  if (microphone) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool DesktopDevice::HasConnection() const {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> addresses(first, freeifaddrs);
  for (const ifaddrs* address = first; address; address = address->ifa_next) {
    // An interface may have no address, which leaves the pointer null.
    const int family = address->ifa_addr ? address->ifa_addr->sa_family : AF_UNSPEC;
    const bool leadsOut = (address->ifa_flags & IFF_RUNNING) && !(address->ifa_flags & IFF_LOOPBACK);
    if (leadsOut && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

void DesktopDevice::Browse(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

bool DesktopDevice::ReadMicrophone(std::span<float> samples) {
  // A stored 0 counts as tried, so a missing microphone is logged once and not sought again.
  if (!microphone) microphone = OpenMicrophone();
  if (*microphone == 0) return false;

  const size_t kept = recorded.size();
  const size_t arrived = SDL_GetQueuedAudioSize(*microphone) / sizeof(float);
  recorded.resize(kept + arrived);
  SDL_DequeueAudio(*microphone, recorded.data() + kept, arrived * sizeof(float));
  if (recorded.size() < samples.size()) return false;

  // Keeps just the newest samples, so successive reads may overlap: with 1000 kept and 480
  // arrived, a request for 1024 drops the oldest 456.
  recorded.erase(recorded.begin(), recorded.end() - samples.size());
  std::ranges::copy(recorded, samples.begin());
  return true;
}

}  // namespace Corvane
