/*
 * Collects machine facts from SDL, `/proc/cpuinfo` and the current OpenGL ES context. `Read` fills
 * the struct in one pass, and a source that gives no answer leaves its field empty or 0.
 */
#include "engine/render/device_info.h"

#include <fstream>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "core/text.h"

namespace corvane::engine {

namespace {

// `glGetString` returns null on an error, and a `std::string` must not be built from null.
std::string GraphicsString(GLenum name) {
  const GLubyte* text = glGetString(name);
  return text ? reinterpret_cast<const char*>(text) : "";
}

std::string ProcessorFact(std::string_view name) {
  std::ifstream facts("/proc/cpuinfo");
  for (std::string line; std::getline(facts, line);) {
    // The first matching line wins, so the first processor listed speaks for all. Without a colon,
    // `npos + 1` wraps to 0 and the whole line is kept.
    if (line.starts_with(name)) return std::string(Trim(line.substr(line.find(':') + 1)));
  }
  return {};
}

}  // namespace

DeviceInfo DeviceInfo::Read() {
  DeviceInfo info;
  info.SystemMemoryMegabytes = SDL_GetSystemRAM();
  info.ProcessorCount = SDL_GetCPUCount();
  // Parsing stops at the decimal point: "2400.123" gives 2400, an empty fact 0.
  info.ProcessorMegahertz = SDL_atoi(ProcessorFact("cpu MHz").c_str());
  info.ProcessorType = ProcessorFact("model name");
  if (SDL_GL_GetCurrentContext()) {
    info.GraphicsDeviceName = GraphicsString(GL_RENDERER);
    info.GraphicsDeviceVersion = GraphicsString(GL_VERSION);
    info.GraphicsShaderLevel = ShaderLevelOf(info.GraphicsDeviceVersion);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &info.MaxTextureSize);
  }
  return info;
}

float DeviceInfo::BatteryLevel() {
  int percent = -1;
  SDL_GetPowerInfo(nullptr, &percent);
  return percent < 0 ? -1 : percent / 100.0f;
}

int DeviceInfo::ShaderLevelOf(std::string_view graphicsDeviceVersion) {
  constexpr std::string_view Prefix = "OpenGL ES ";
  if (!graphicsDeviceVersion.starts_with(Prefix)) return 0;
  const std::string_view number = graphicsDeviceVersion.substr(Prefix.size());
  const size_t dot = number.find('.');
  if (dot == number.npos || dot == 0 || dot + 1 >= number.size()) return 0;
  // Reads one digit on each side of the dot: "3.1 Mesa" gives 3 and 1, hence 45.
  const int major = number[dot - 1] - '0';
  const int minor = number[dot + 1] - '0';
  if (major < 0 || major > 9 || minor < 0 || minor > 9) return 0;
  if (major < 3) return 30;
  if (major > 3 || minor >= 2) return 50;
  return minor == 1 ? 45 : 35;
}

std::string DeviceInfo::PlatformName() {
  return SDL_GetPlatform();
}

}  // namespace corvane::engine
