#pragma once

#include <optional>

#include "engine/render/bounds.h"
#include "engine/render/enlisted.h"
#include "engine/render/frame_plan.h"
#include "engine/render/layer_mask.h"
#include "engine/render/rect.h"

namespace corvane::engine {

/// Draws the world over the whole screen, looking along its object's +z. Enabled cameras draw in the order of their
/// depth. Screen points are pixels from the bottom left, viewport points run from 0 to 1, and the z of either is the
/// distance in front of the camera.
///
/// Template fields: main, depth, fov, minAspect, orthographic, size, near, far, mask, backdrop, background,
/// overInterface.
class Camera final : public Enlisted<Camera> {
 public:
  static void Describe(Fields<Camera>& f);

  /// Of the enabled cameras that are marked as main, the one enabled last; empty when there is none.
  static Ref<Camera> Main();
  /// The enabled cameras from back to front. For use at once.
  static std::vector<Camera*> InDrawingOrder();

  glm::ivec2 PixelSize() const;
  float Aspect() const;
  CameraView View() const;
  /// Half of the width and height in view at a distance.
  glm::vec2 HalfSpanAt(float distance) const;

  glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  /// Starts at the near plane; its direction is one unit long.
  Ray ScreenPointToRay(glm::vec2 screen) const;
  /// The box on the screen around the corners of `bounds` that lie in front of the camera; none where none does.
  std::optional<Rect> ScreenAreaOf(const Bounds& bounds) const;

  bool IsMain = false;
  int Depth = 0;

  /// Vertical, in degrees.
  float FieldOfView = 40;
  /// On a screen narrower than this, the view grows taller instead of losing its sides, as the interface does.
  float MinAspect = 16.f / 9;
  bool Orthographic = false;
  /// Half of the height in view.
  float OrthographicSize = 5;
  float NearClip = 0.3f;
  float FarClip = 600;

  /// The layers whose renderers, lights, atmosphere and colliders count for this camera.
  LayerMask CullingMask;
  Backdrop Behind = Backdrop::Sky;
  Color Background = Color::Black;
  /// When set, the camera is drawn without backdrop or post-processing over the canvases up to this sorting order, and
  /// under the rest.
  std::optional<int> OverInterface;
};

}  // namespace corvane::engine
