/*
 * Runs the package selector from the lounge's signal to its release. The signal leads to Show,
 * which creates the selector and suspends until the PackageSelect phase. Release destroys it and
 * clears the reference that the wait watches; it is reached from the selector's own event, from
 * the tutorial's exit or from Show itself.
 */
#include "game/tutorial/package/starting_package_choice.h"

#include "core/scope_exit.h"
#include "core/signal_bus.h"
#include "core/waits.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/tutorial/package/character_package_selector.h"

namespace corvane::tutorial {

StartingPackageChoice::StartingPackageChoice(Ref<engine::SceneObject> parent, SignalBus& bus, IFTUEController& tutorial)
    : _parent(std::move(parent)), _bus(bus), _tutorial(tutorial) {
  bus.Subscribe(this, &StartingPackageChoice::OnTutorialSignal);
  // A skip in any phase must not leave the choice up, nor a show waiting for a phase that never comes.
  tutorial.OnChangedTutorialExited += {this, &StartingPackageChoice::Release};
}

StartingPackageChoice::~StartingPackageChoice() = default;

bool StartingPackageChoice::IsShown() const {
  return bool(_selector);
}

void StartingPackageChoice::OnTutorialSignal(const TutorialSignal& signal) {
  if (signal.Trigger != TutorialHooks::Lounge_Loaded || !_tutorial.TutorialIsInProgress()) return;
  const ETutorialState phase = _tutorial.TutorialState();
  // Battle counts too: the selector is then created early and waits inside Show.
  if (phase == ETutorialState::PackageSelect || phase == ETutorialState::Battle) Show().Forget();
}

Async<> StartingPackageChoice::Show() {
  if (_selector || _loading) co_return;
  _loading = true;
  // Clears the flag on each way out of the coroutine, or a later lounge load could not open the
  // choice again.
  const ScopeExit loaded([this] { _loading = false; });
  _selector = engine::Instantiate<CharacterPackageSelector>(engine::Template(std::string(Template)), *_parent);
  _selector->OnReleased += {this, &StartingPackageChoice::Release};
  co_await WaitUntil([this] {
    return !_selector || !_tutorial.TutorialIsInProgress() ||
           _tutorial.TutorialState() == ETutorialState::PackageSelect;
  });
  // Release may have run during the wait, so the reference is tested again before use.
  if (!_selector) co_return;
  if (!_tutorial.TutorialIsInProgress()) co_return Release();
  _selector->ShowDefault();
}

void StartingPackageChoice::Release() {
  if (_selector) _selector->Node().Destroy();
  // Cleared at once, so that IsShown turns false and a second call does nothing.
  _selector = {};
}

}  // namespace corvane::tutorial
