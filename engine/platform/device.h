#pragma once

#include <algorithm>
#include <deque>
#include <span>
#include <string>

#include "engine/platform/language.h"

namespace Corvane {

class Engine;

struct DeviceFacts {
  SystemLanguage language = SystemLanguage::English;
  std::string model = "none";
  std::string operatingSystem = "none";
  std::string graphicsName = "none";
};

/// The machine that the game runs on.
class IDevice {
 public:
  virtual ~IDevice() = default;

  virtual const DeviceFacts& Facts() const = 0;
  /// Whether any network is within reach. Finding out sends nothing.
  virtual bool HasConnection() const = 0;
  /// Hands an address to the browser. `Platform::OpenUrl` is the way in: it checks the address first.
  virtual void Browse(const std::string& url) = 0;
  /// Fills `samples` with the microphone's newest, from -1 to 1. Recording starts with the first call; false
  /// while there are too few samples, or there is no microphone.
  virtual bool ReadMicrophone(std::span<float> samples) = 0;
};

/// The device of a game without a window: it says what it is told to, and only records what it would open,
/// the newest `kUrlsKept` addresses of them.
class HeadlessDevice : public IDevice {
 public:
  explicit HeadlessDevice(Engine&) {}

  const DeviceFacts& Facts() const override { return facts; }
  bool HasConnection() const override { return hasConnection; }
  static constexpr size_t kUrlsKept = 64;

  void Browse(const std::string& url) override {
    if (openedUrls.size() == kUrlsKept) openedUrls.pop_front();
    openedUrls.push_back(url);
  }
  bool ReadMicrophone(std::span<float> samples) override {
    std::ranges::fill(samples, microphoneLevel);
    return true;
  }

  DeviceFacts facts;
  bool hasConnection = false;
  float microphoneLevel = 0;
  std::deque<std::string> openedUrls;
};

}  // namespace Corvane
