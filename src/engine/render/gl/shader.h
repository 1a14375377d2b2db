#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/render/gl/gpu_device.h"

namespace corvane::engine {

/// A pair of shader sources, compiled on first use for each set of features that is asked for, so that a pixel pays
/// only for what it needs. The samplers Texture0 to Texture3 are tied to the units of those numbers. In the sources,
/// `varying` stands for the vertex stage's `out` and the fragment stage's `in`.
class Shader {
 public:
  /// All are string literals.
  struct Source {
    /// Goes before both stages.
    const char* Common;
    const char* Vertex;
    const char* Fragment;
    /// The macro that each bit of a feature set defines, from the lowest bit up.
    std::vector<const char*> Features;
  };

  Shader(GpuDevice& device, Source source) : _device(device), _source(std::move(source)) { _device.Enlist(*this); }
  ~Shader() { _device.Discharge(*this); }
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  /// Throws GraphicsUnavailable when the driver refuses the sources.
  void Use(unsigned features = 0);
  /// Links the variant now, unless it is linked, so that a frame can link all that it draws with before it draws; it
  /// counts as used. Throws as Use does.
  void Prepare(unsigned features = 0);

  // These set a uniform of the variant in use, and pass over one that it lacks. Names are string literals.
  void Set(const char* name, int value) { glUniform1i(Locate(name), value); }
  void Set(const char* name, glm::vec4 value) { Set(name, std::span(&value, 1)); }
  void Set(const char* name, std::span<const glm::vec4> values);
  void Set(const char* name, const glm::mat4& value);

  /// At the end of a frame drawn at `time`, in seconds: lets go of the variants that have not been used for `idle`
  /// seconds. One that is asked for again is linked anew.
  void ReleaseIdle(float time, float idle);

 private:
  struct Variant {
    GpuHandle Program;
    std::map<std::string_view, GLint> Locations;
    bool IsUsed = true;
    float LastUsed = 0;
  };

  GpuHandle Link(unsigned features) const;
  Variant& Linked(unsigned features);
  GLint Locate(const char* name);

  GpuDevice& _device;
  Source _source;
  std::map<unsigned, Variant> _variants;
  Variant* _inUse = nullptr;
};

inline glm::vec4 ToVector(const Color& color) {
  return {color.R, color.G, color.B, color.A};
}

}  // namespace corvane::engine
