#pragma once

#include "core/async.h"
#include "core/event.h"
#include "core/ref.h"
#include "game/app/model/states.h"
#include "game/tutorial/model/tutorial_package.h"
#include "game/tutorial/model/tutorial_signals.h"
#include "game/tutorial/tutorial_order.h"

namespace corvane::tutorial {

class ITutorialHighlight;

/// Where the tutorial stands, for the screens that behave differently during it.
class IFTUEController {
 public:
  virtual ~IFTUEController() = default;

  virtual bool TutorialIsInProgress() const = 0;
  /// The screen that the current step requires, or `None`.
  virtual app::States CurrentViewState() const = 0;
  virtual TutorialHooks WaitingForHook() const = 0;
  virtual ETutorialState TutorialState() const = 0;
  /// While false, requests for any screen but `CurrentViewState` are dropped.
  virtual bool AutomatedControl() const = 0;
  virtual void SetAutomatedControl(bool automated) = 0;
  /// A copy of the step in force, if any.
  virtual std::optional<TutorialStepData> GetCopyOfCurrentStep() const = 0;

  virtual void ContinueTutorial() = 0;
  virtual void SkipTutorial() = 0;
  /// Claims a starting package, which is how the tutorial's source opens.
  virtual Async<TutorialPackageResponse> SelectTutorialPackage(int id) = 0;
  /// Points the step under way at the first card of the equipment list that it is about: with `unlockable`, one whose
  /// guard the player can unlock; else one to equip, by `equip`, the highlight of its equip button. Either highlight
  /// may be missing.
  virtual void PointAtCollectionCard(bool unlockable, const Ref<ITutorialHighlight>& card,
                                     const Ref<ITutorialHighlight>& equip) = 0;

  /// A step began or became active.
  Event<ETutorialState> OnChangedTutorialStep;
  /// The tutorial was finished, skipped, or found not to be running.
  Event<> OnChangedTutorialExited;
  Event<> OnTutorialCompleted;
};

}  // namespace corvane::tutorial
