#include "core/log.h"
#include "core/waits.h"
#include "engine/animation/animator.h"
#include "engine/assets/catalogue.h"
#include "engine/scene/component_type.h"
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
CORVANE_COMPONENT(DisableComponentOnNextUpdate);
CORVANE_COMPONENT(DeactivateNextFrame);
CORVANE_COMPONENT(CardRarity_AnimationHelper);
CORVANE_COMPONENT(LoadAddressableSprite);

}  // namespace corvane::ui
