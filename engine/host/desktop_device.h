#pragma once

#include <optional>

#include "engine/platform/device.h"

namespace Corvane {

/// The real machine. `engine.Get<DesktopDevice>()` puts it in the place of the headless one; it needs the
/// window's GL context.
class DesktopDevice : public IDevice {
 public:
  explicit DesktopDevice(Engine& engine);
  ~DesktopDevice() override;

  const DeviceFacts& Facts() const override { return facts; }
  bool HasConnection() const override;
  void Browse(const std::string& url) override;
  bool ReadMicrophone(std::span<float> samples) override;

 private:
  DeviceFacts facts;
  /// Empty until it is first asked for; 0 when there is none.
  std::optional<uint32_t> microphone;
  std::vector<float> recorded;
};

}  // namespace Corvane
