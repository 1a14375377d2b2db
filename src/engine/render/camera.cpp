/*
 * Turns a camera's transform and lens settings into view matrices, and converts points between
 * world, viewport and screen. The projection and the conversions all take their extent from
 * HalfSpanAt, so what is drawn and what a pointer picks agree, and a change to the framing belongs
 * there. Only the object's position and rotation are read, not its scale.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/window.h"
#include "engine/scene/component_type.h"

namespace corvane::engine {

CORVANE_COMPONENT(Camera);

void Camera::Describe(Fields<Camera>& f) {
  f.Base<Component>();
  f("main", &Camera::IsMain);
  f("depth", &Camera::Depth);
  f("fov", &Camera::FieldOfView);
  f("minAspect", &Camera::MinAspect);
  f("orthographic", &Camera::Orthographic);
  f("size", &Camera::OrthographicSize);
  f("near", &Camera::NearClip);
  f("far", &Camera::FarClip);
  f("mask", &Camera::CullingMask);
  f("backdrop", &Camera::Behind);
  f("background", &Camera::Background);
  f("overInterface", &Camera::OverInterface);
}

Ref<Camera> Camera::Main() {
  Ref<Camera> main;
  for (Camera* camera : Enabled()) {
    if (camera->IsMain) main = camera;
  }
  return main;
}

std::vector<Camera*> Camera::InDrawingOrder() {
  std::vector<Camera*> cameras(Enabled().begin(), Enabled().end());
  // An empty OverInterface compares below any number, so cameras without one come first, by Depth;
  // the others follow by sorting order, then Depth. The sort is stable, so equal cameras keep
  // their order in Enabled().
  std::ranges::stable_sort(cameras, {},
                           [](const Camera* camera) { return std::pair(camera->OverInterface, camera->Depth); });
  return cameras;
}

glm::ivec2 Camera::PixelSize() const {
  return Window::ScreenSize();
}

float Camera::Aspect() const {
  return float(PixelSize().x) / float(PixelSize().y);
}

CameraView Camera::View() const {
  const glm::vec3 position = GetTransform().Position();
  const glm::quat rotation = GetTransform().Rotation();
  const glm::vec2 half = HalfSpanAt(NearClip);
  const glm::mat4 projection = Orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip)
                                            : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip);
  // The matrix moves the world by -position first and undoes the rotation second; swapped, the
  // camera would swing about the world's origin.
  return {.Position = position,
          .Right = rotation * WorldRight,
          .Up = rotation * WorldUp,
          .Forward = rotation * WorldForward,
          .Orthographic = Orthographic,
          .ViewProjection = projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position)};
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
  const glm::vec3 local = glm::conjugate(GetTransform().Rotation()) * (world - GetTransform().Position());
  const glm::vec2 half = HalfSpanAt(local.z);
  // In perspective the span is zero at the camera's own plane, so a point with z of 0 gets (0, 0)
  // instead of a division by zero.
  return {half.y == 0 ? glm::vec2(0) : glm::vec2(local) / half * 0.5f + 0.5f, local.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  return WorldToViewportPoint(world) * glm::vec3(PixelSize(), 1);
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
  const glm::vec3 local{(glm::vec2(viewport) * 2.f - 1.f) * HalfSpanAt(viewport.z), viewport.z};
  return GetTransform().Position() + GetTransform().Rotation() * local;
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  return ViewportToWorldPoint(screen / glm::vec3(PixelSize(), 1));
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
  const glm::vec3 origin = ScreenToWorldPoint({screen, NearClip});
  return {origin, Normalized(ScreenToWorldPoint({screen, FarClip}) - origin)};
}

std::optional<Rect> Camera::ScreenAreaOf(const Bounds& bounds) const {
  std::optional<Rect> area;
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 world =
        bounds.Center + bounds.Extents * glm::vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    const glm::vec3 point = WorldToScreenPoint(world);
    // In perspective, a point behind the camera has a negative span and would land mirrored on the
    // screen, stretching the area wrongly.
    if (point.z <= 0) continue;
    const Rect dot = Rect::FromMinMax(point, point);
    area = area ? area->Union(dot) : dot;
  }
  return area;
}

glm::vec2 Camera::HalfSpanAt(float distance) const {
  const float halfHeight = Orthographic ? OrthographicSize : std::tan(glm::radians(FieldOfView) / 2) * distance;
  const float aspect = Aspect();
  // With MinAspect 16/9 on a 4/3 screen the last factor is 4/3: a half height of 5 becomes 6.67
  // and the half width 8.89, as wide as at 16/9. On wider screens the factor is 1.
  return glm::vec2(aspect, 1) * halfHeight * std::max(MinAspect / aspect, 1.f);
}

}  // namespace corvane::engine
