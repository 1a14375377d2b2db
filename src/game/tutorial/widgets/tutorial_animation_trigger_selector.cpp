// Passes a screen's flags on to the animator of a tutorial animation, such as the first formation's finger.
#include "engine/animation/animator.h"
#include "engine/scene/component_type.h"
#include "game/tutorial/model/tutorial_signals.h"
#include "game/tutorial/widgets/i_tutorial_animation_trigger_selector.h"

namespace corvane::tutorial {
namespace {

// One flag that a screen may set; ChangeTrigger compares `boolName` with the key it is given.
struct StateSelector {
  static void Describe(Fields<StateSelector>& f) {
    f("boolName", &StateSelector::boolName).Required();
    f("state", &StateSelector::state);
  }

  std::string boolName;
  ETutorialState state = ETutorialState::None;
};

class TutorialAnimationTriggerSelector final : public engine::Component, public ITutorialAnimationTriggerSelector {
 public:
  static void Describe(Fields<TutorialAnimationTriggerSelector>& f) {
    f("triggerActivators", &TutorialAnimationTriggerSelector::_triggerActivators);
    // Required because ChangeTrigger uses the animator without testing it.
    f("animator", &TutorialAnimationTriggerSelector::_animator).Required();
  }

  void ChangeTrigger(const std::string& key, bool value) override {
    // The list is a filter: a key that matches no entry leaves the animator untouched. With
    // entries A and B, a call for B sets B alone, and a call for C sets nothing.
    for (const StateSelector& activator : _triggerActivators) {
      // The match is exact, case included, and the key goes on unchanged, so an entry's name must
      // also be the animator's name for the flag.
      if (activator.boolName == key) _animator->SetBool(key, value);
    }
  }

 private:
  std::vector<StateSelector> _triggerActivators;
  Ref<engine::Animator> _animator;
};

}  // namespace

CORVANE_COMPONENT(TutorialAnimationTriggerSelector);

}  // namespace corvane::tutorial
