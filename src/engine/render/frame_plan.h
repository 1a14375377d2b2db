// All that a frame shows, as plain data: the RenderSystem gathers it from the scenes, and the FrameRenderer draws it.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/post_process_settings.h"
#include "engine/render/render_queue.h"

namespace corvane::engine {

class DrawList;

/// The light, fog and sky that surround a scene.
struct Surroundings {
  /// The light that falls on faces turned upwards and downwards.
  Color AmbientAbove = Color::FromRgb(0x8494B4);
  Color AmbientBelow = Color::FromRgb(0x444A60);

  /// Its alpha is how thick the fog gets; 0 is none.
  Color Fog = Color::Clear;
  /// In metres from the camera.
  float FogStart = 20;
  float FogEnd = 120;

  Color SkyTop = Color::FromRgb(0x070C18);
  Color SkyHorizon = Color::FromRgb(0x1D2C48);
  Color SkyBelow = Color::FromRgb(0x0B1220);
  /// How many degrees above and below the horizon the gradient ends.
  float SkySpread = 25;
};

struct Lighting {
  static constexpr size_t MaxDirectional = 3;
  static constexpr size_t MaxPoints = 4;

  struct Directional {
    /// The way the light travels.
    glm::vec3 Direction{0, -1, 0};
    Color Tint;
    float Intensity = 1;
  };
  struct Point {
    glm::vec3 Position{0};
    float Range = 1;
    Color Tint;
    float Intensity = 1;
  };

  /// The strongest first.
  std::vector<Directional> Directionals;
  std::vector<Point> Points;
  Surroundings Around;
};

/// What a camera draws behind its objects.
enum class Backdrop : uint8_t {
  Sky,
  Color,
  /// Whatever was drawn before shows through.
  None,
};

/// One camera's picture.
struct Shot {
  RenderQueue Queue;
  Lighting Lights;
  Backdrop Behind = Backdrop::Sky;
  Color Background = Color::Black;
  /// See Camera::OverInterface.
  std::optional<int> OverInterface;
};

struct InterfaceLayer {
  const DrawList* List = nullptr;
  int Order = 0;
};

/// A place in the order in which a frame's interface is painted: one of its layers, and a place among that list's
/// indices.
struct PaintingPoint {
  size_t Layer = 0;
  size_t Index = 0;

  auto operator<=>(const PaintingPoint&) const = default;
};

struct FramePlan {
  /// Both in drawing order; the shots that lie over the interface come last.
  std::vector<Shot> Shots;
  std::vector<InterfaceLayer> Interface;
  PostProcessSettings PostProcess = PostProcessSettings::Off();
  /// Seconds, for effects that flicker.
  float Time = 0;
  /// Seconds of drawing, which stand still while the picture does: what the driver lets go of once unused for a while
  /// counts by this, so that a screen at rest finds its copies still there when it moves again.
  float DrawingTime = 0;
};

/// The same for two plans that draw alike, and different, but for a rare collision, for two that do not: whether a
/// frame would show anything new. What the textures hold counts by Texture::WriteCount.
uint64_t Fingerprint(const FramePlan& plan);
/// The same for all but the interface.
uint64_t FingerprintBelowInterface(const FramePlan& plan);
/// The fingerprint of the plan were all below its interface that of `below`.
uint64_t FingerprintOver(uint64_t below, const FramePlan& plan);

struct FrameStatistics {
  int DrawCalls = 0;
  int Triangles = 0;
};

}  // namespace corvane::engine
