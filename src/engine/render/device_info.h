#pragma once

#include <string>
#include <string_view>

namespace corvane::engine {

/// What the machine says about itself. What it does not tell stays empty or 0.
struct DeviceInfo {
  /// The graphics figures are known only once something has been drawn.
  static DeviceInfo Read();
  /// From 0 to 1; negative without a battery.
  static float BatteryLevel();
  /// "Linux", "Android"...
  static std::string PlatformName();
  /// The shader level that a graphics version tells: 35 for OpenGL ES 3.0, 45 for 3.1, 50 for 3.2; 0 when unknown.
  static int ShaderLevelOf(std::string_view graphicsDeviceVersion);

  std::string GraphicsDeviceName;
  std::string GraphicsDeviceVersion;
  int GraphicsShaderLevel = 0;
  int MaxTextureSize = 0;
  int SystemMemoryMegabytes = 0;
  int ProcessorCount = 0;
  int ProcessorMegahertz = 0;
  std::string ProcessorType;
};

}  // namespace corvane::engine
