/*
 * Runs a back-and-forth scale tween from `OnEnable` until `OnDisable`, which restores the normal
 * size.
 */
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"

namespace corvane::backend {

/// Makes its object swell and shrink for as long as it is enabled.
class LoginViewTapToPlayBouncer final : public engine::Component {
 public:
  static void Describe(Fields<LoginViewTapToPlayBouncer>& f) {
    f("scaleFactor", &LoginViewTapToPlayBouncer::_scaleFactor);
    f("time", &LoginViewTapToPlayBouncer::_time);
    f("easeType", &LoginViewTapToPlayBouncer::_easeType);
  }

 private:
  void OnEnable() override {
    GetTransform().SetLocalScale(glm::vec3(1));
    // Depth stays at 1, so with a factor of 1.1 the object swings between 100 and 110 per cent of
    // its width and height.
    const glm::vec3 toVector(_scaleFactor, _scaleFactor, 1);
    _tween = engine::Tween::Scale(Node(), toVector, _time).Eased(_easeType).PingPong();
  }

  void OnDisable() override {
    // Cancelled before the reset, since a tween still running would write over the restored scale.
    _tween.Cancel();
    GetTransform().SetLocalScale(glm::vec3(1));
  }

  float _scaleFactor = 1.1f;
  float _time = 2;
  engine::Ease _easeType = engine::Ease::InOutSine;
  engine::Tween _tween;
};

CORVANE_COMPONENT(LoginViewTapToPlayBouncer);

}  // namespace corvane::backend
