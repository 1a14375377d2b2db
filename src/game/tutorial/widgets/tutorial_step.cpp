// A chain of sub-steps bound to one phase of the tutorial: each begins when the one before it completes, and the chain
// completes after its last. A step placed with no sub-steps has an empty list and completes as it begins; one that
// its template gives no list (`steps=""`) waits, and so holds the chain that it is part of.
#include <optional>
#include <vector>

#include "engine/scene/component_type.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/tutorial/widgets/i_tutorial_step.h"

namespace corvane::tutorial {
namespace {

class TutorialStep : public engine::Component, public ITutorialStep {
 public:
  static void Describe(Fields<TutorialStep>& f) {
    f("steps", &TutorialStep::_steps);
    f("state", &TutorialStep::_state);
    f("isRoot", &TutorialStep::_isRoot);
  }

  void Construct(Ref<IFTUEController> tutorial) { _tutorial = std::move(tutorial); }

  ETutorialState State() const override { return _state; }
  bool IsCompleted() const override { return _isCompleted; }

  void Begin(Callback<void()> onComplete) override {
    if (!_tutorial || _currentStep >= 0 || _isCompleted || _state != _tutorial->TutorialState()) return;
    _isCompleted = false;
    _onComplete = std::move(onComplete);
    _currentStep = -1;
    OnBegin();
    Advance();
  }

 protected:
  // A root begins itself once the whole template is injected: its sub-steps, made after it, need their phase to begin.
  void Awake() override {
    if (_isRoot) Begin({});
  }
  virtual void OnBegin() {}
  void Complete() {
    _isCompleted = true;
    if (_onComplete) _onComplete();
  }

 private:
  void Advance() {
    if (_isCompleted || !_steps) return;
    ++_currentStep;
    if (_currentStep < static_cast<int>(_steps->size())) {
      if (const Ref<TutorialStep>& step = (*_steps)[static_cast<std::size_t>(_currentStep)]) {
        step->Begin({this, &TutorialStep::Advance});
      }
      return;
    }
    Complete();
  }

  Ref<IFTUEController> _tutorial;
  std::optional<std::vector<Ref<TutorialStep>>> _steps = std::vector<Ref<TutorialStep>>();
  ETutorialState _state = ETutorialState::None;
  bool _isRoot = false;
  Callback<void()> _onComplete;
  int _currentStep = -1;
  bool _isCompleted = false;
};

}  // namespace

CORVANE_COMPONENT(TutorialStep);

}  // namespace corvane::tutorial
