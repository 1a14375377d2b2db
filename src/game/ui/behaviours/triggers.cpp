#include "core/log.h"
#include "core/random.h"
#include "core/time.h"
#include "core/waits.h"
#include "engine/animation/animator.h"
#include "engine/assets/catalogue.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/data/assets/show_sprite.h"

namespace corvane::ui {

using namespace engine;

namespace {

/// Calls operations when its object is activated and deactivated.
class EnableEvents final : public Component {
 public:
  static void Describe(Fields<EnableEvents>& f) {
    f("onEnable", &EnableEvents::_onEnable);
    f("onDisable", &EnableEvents::_onDisable);
  }

 private:
  void OnEnable() override { _onEnable(); }
  void OnDisable() override { _onDisable(); }

  Event<> _onEnable, _onDisable;
};

/// Activates its `objects` one after another.
class ActivateInOrder final : public Component {
 public:
  static void Describe(Fields<ActivateInOrder>& f) {
    f("objects", &ActivateInOrder::_objects);
    f("timeBetween", &ActivateInOrder::_timeBetween);
  }

 private:
  void OnEnable() override { StartRoutine(Activate()); }

  Routine Activate() {
    for (const Ref<SceneObject>& object : _objects) {
      object->SetActive(true);
      co_await Delay(_timeBetween);
    }
  }

  std::vector<Ref<SceneObject>> _objects;
  float _timeBetween = 0;
};

/// Blinks its `target` on at irregular intervals. Each duration is a time and how far it may stray from that.
class AutoObjectToggle final : public Component {
 public:
  static void Describe(Fields<AutoObjectToggle>& f) {
    f("target", &AutoObjectToggle::_target).Required();
    f("onDuration", &AutoObjectToggle::_onDuration);
    f("offDuration", &AutoObjectToggle::_offDuration);
    f.Operation("ResetTimer", [](AutoObjectToggle& self) { self._timePassed = 0; });
  }

 private:
  // Seeded by its place, so that neighbours blink apart and every run is the same.
  void Start() override { _random = Random(std::hash<std::string>()(Node().Path()) + Node().SiblingIndex()); }

  void Update() override {
    const bool isOn = _target->ActiveSelf();
    const glm::vec2 duration = isOn ? _onDuration : _offDuration;
    _timePassed += Time::Delta();
    if (_timePassed < duration.x + _random.Range(-duration.y, duration.y)) return;
    _timePassed = 0;
    _target->SetActive(!isOn);
  }

  Ref<SceneObject> _target;
  Random _random;
  glm::vec2 _onDuration{0.33f, 0.05f};
  glm::vec2 _offDuration{3, 0.5f};
  float _timePassed = 0;
};

/// Disables a component at the end of the frame in which this object is activated.
class DisableComponentOnNextUpdate final : public Component {
 public:
  static void Describe(Fields<DisableComponentOnNextUpdate>& f) {
    f("component", &DisableComponentOnNextUpdate::_componentName).Required();
  }

 private:
  void OnEnable() override { StartRoutine(Disable()); }

  Routine Disable() {
    co_await EndOfFrame();
    for (const Ref<Component>& component : Node().GetComponents<Component>()) {
      if (component->Type() && component->Type()->Name == _componentName) co_return component->SetEnabled(false);
    }
    Log::Error("what am i supposed to disable?");
  }

  /// The class of a component on the same object.
  std::string _componentName;
};

/// Lets its object wake and settle, and then deactivates it, once.
class DeactivateNextFrame final : public Component {
  void OnEnable() override { StartRoutine(Deactivate()); }

  Routine Deactivate() {
    co_await NextFixedUpdate();
    co_await NextFixedUpdate();
    DestroyComponent();
    SetActive(false);
  }
};

/// Shows its canvas group at once on activation. No scene carries the game through a loading scene that would fade the
/// group in, so it is always the one to.
class CanvasGroupHelper final : public Component {
 public:
  static void Describe(Fields<CanvasGroupHelper>& f) { f("canvaGroup", &CanvasGroupHelper::_canvasGroup); }

 private:
  void OnEnable() override {
    if (!_canvasGroup) _canvasGroup = GetComponent<CanvasGroup>();
    if (_canvasGroup) _canvasGroup->SetAlpha(1);
  }

  Ref<CanvasGroup> _canvasGroup;
};

/// Tells its animator how large a card's effect is.
class CardRarity_AnimationHelper final : public Component {
 public:
  static void Describe(Fields<CardRarity_AnimationHelper>& f) {
    f("animationEffectIndex", &CardRarity_AnimationHelper::_effectIndex);
  }

 private:
  void Start() override { GetComponent<Animator>()->SetInteger("EffectSize", _effectIndex); }

  int _effectIndex = 0;
};

/// Loads its image's picture only when the object first shows.
class LoadAddressableSprite final : public Component {
 public:
  using Requires = Components<Image>;
  static void Describe(Fields<LoadAddressableSprite>& f) { f("address", &LoadAddressableSprite::_address).Required(); }

 private:
  void Awake() override { data::ShowOverrideSprite(GetComponent<Image>(), Assets().LoadSprite(_address)); }

  std::string _address;
};

}  // namespace

CORVANE_COMPONENT(EnableEvents);
CORVANE_COMPONENT(ActivateInOrder);
CORVANE_COMPONENT(AutoObjectToggle);
CORVANE_COMPONENT(DisableComponentOnNextUpdate);
CORVANE_COMPONENT(DeactivateNextFrame);
CORVANE_COMPONENT(CanvasGroupHelper);
CORVANE_COMPONENT(CardRarity_AnimationHelper);
CORVANE_COMPONENT(LoadAddressableSprite);

}  // namespace corvane::ui
