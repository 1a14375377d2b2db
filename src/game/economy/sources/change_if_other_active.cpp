#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::economy {
namespace {

/// Makes room for another object: while that is active, this one stands at the anchored position `offset` and its
/// image shows another sprite.
class ChangeIfOtherActive final : public engine::Component {
  using Self = ChangeIfOtherActive;

 public:
  using Requires = engine::Components<engine::RectTransform>;

  static void Describe(Fields<Self>& f) {
    f("target", &Self::_target).Required();
    f("offset", &Self::_offset);
    f("image", &Self::_image).Required();
    f("overrideSprite", &Self::_overrideSprite);
  }

 private:
  void Awake() override { _defaultPos = GetComponent<engine::RectTransform>()->AnchoredPosition(); }

  void Update() override {
    if (_isOverrideState == _target->ActiveInHierarchy()) return;
    _isOverrideState = !_isOverrideState;
    _image->SetOverrideSprite(_isOverrideState ? _overrideSprite : engine::Sprite());
    GetComponent<engine::RectTransform>()->SetAnchoredPosition(_isOverrideState ? _offset : _defaultPos);
  }

  Ref<engine::SceneObject> _target;
  glm::vec2 _offset{0};
  Ref<engine::Image> _image;
  engine::Sprite _overrideSprite;
  glm::vec2 _defaultPos{0};
  bool _isOverrideState = false;
};

}  // namespace

CORVANE_COMPONENT(ChangeIfOtherActive);

}  // namespace corvane::economy
