#pragma once

#include <string>

namespace corvane::engine {

/// What the machine says about itself. What it does not tell stays empty or 0.
struct DeviceInfo {
  /// The graphics figures are known only once something has been drawn.
  static DeviceInfo Read();
  /// From 0 to 1; negative without a battery.
  static float BatteryLevel();
  /// "Linux", "Android"...
  static std::string PlatformName();

  std::string GraphicsDeviceName;
  std::string GraphicsDeviceVersion;
  int MaxTextureSize = 0;
  int SystemMemoryMegabytes = 0;
  int ProcessorCount = 0;
  int ProcessorMegahertz = 0;
  std::string ProcessorType;
};

}  // namespace corvane::engine
