/*
 * Three independent components that each change their own object once a frame. They share no
 * state: the pulse derives its alpha from the clock, the billboard its rotation from two
 * positions, and only the scrolling texture adds up a value from frame to frame.
 */
#include <string_view>

#include "core/time.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas_group.h"

namespace corvane::ui {

using namespace engine;

namespace {

/// Lets its object breathe between `minAlpha` and full.
class PingPongCanvasGroupAlpha final : public Component {
 public:
  using Requires = Components<CanvasGroup>;
  static void Describe(Fields<PingPongCanvasGroupAlpha>& f) {
    f("minAlpha", &PingPongCanvasGroupAlpha::_minAlpha);
    f("speed", &PingPongCanvasGroupAlpha::_speedMultiplier);
  }

 private:
  // A share of 0 is the minimum alpha, not full, so a disabled object stays at its dimmest.
  void OnEnable() override { Show(0); }
  void OnDisable() override { Show(0); }
  // The share follows the common clock, so objects of equal speed pulse together, whenever they
  // were enabled. At speed 1 and an elapsed time of 1.5, the share is 0.5 and the alpha 0.8.
  void Update() override { Show(PingPong(static_cast<float>(Time::Elapsed()) * _speedMultiplier, 1)); }
  void Show(float share) { GetComponent<CanvasGroup>()->SetAlpha(Lerp(_minAlpha, 1.0f, share)); }

  float _minAlpha = 0.6f;
  float _speedMultiplier = 1;
};

/// Turns its object about the vertical axis to face the main camera.
class Billboard final : public Component {
  void Update() override {
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera the object keeps its last rotation.
    if (!camera) return;
    const glm::vec3 away = GetTransform().Position() - camera->GetTransform().Position();
    // Dropping the height keeps the object upright: an offset of (3, -5, 4) from the camera
    // becomes (3, 0, 4).
    GetTransform().SetRotation(LookRotation({away.x, 0, away.z}));
  }
};

/// Slides the detail picture of its model's surface, `scrollSpeed` times `scrollDirection` a second.
class ScrollingTexture final : public Component {
 public:
  using Requires = Components<ModelRenderer>;
  static void Describe(Fields<ScrollingTexture>& f) {
    f("scrollDirection", &ScrollingTexture::_scrollDirection);
    f("scrollSpeed", &ScrollingTexture::_scrollSpeed);
  }

 private:
  static constexpr std::string_view Layer = "_DetailAlbedoMap";

  void Start() override {
    // The offset is cleared before it is read, so scrolling starts from zero whatever the material
    // held.
    Surface().SetTextureOffset(Layer, glm::vec2(0));
    _currentOffset = Surface().GetTextureOffset(Layer);
  }
  void Update() override {
    // Scaling by the frame time keeps the pace independent of the frame rate: the defaults move
    // 0.1 along x each second.
    _currentOffset += _scrollDirection * _scrollSpeed * Time::Delta();
    Surface().SetTextureOffset(Layer, _currentOffset);
  }
  Material& Surface() { return GetComponent<ModelRenderer>()->GetMaterial(); }

  glm::vec2 _scrollDirection{1, 0};
  float _scrollSpeed = 0.1f;
  glm::vec2 _currentOffset{0};
};

}  // namespace

CORVANE_COMPONENT(PingPongCanvasGroupAlpha);
CORVANE_COMPONENT(Billboard);
CORVANE_COMPONENT(ScrollingTexture);

}  // namespace corvane::ui
