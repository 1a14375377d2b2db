#pragma once

#include "game/tutorial/dialogue/dialogue_signals.h"
#include "game/tutorial/model/tutorial_hooks.h"

namespace corvane::tutorial {

/// A highlight on a control that a screen fills as it goes, such as a recycled card: the screen switches it, the
/// tutorial picks its hooks and its arrow.
class ITutorialHighlight {
 public:
  virtual ~ITutorialHighlight() = default;

  /// On, it waits for its hooks; off, it puts its control back and returns to the hooks written with the screen.
  virtual void Switch(bool on) = 0;
  /// Turns the component on or off and nothing more: its hooks and arrow stay as they are.
  virtual void Enable(bool on) = 0;
  /// Empty restores the hook written with the screen.
  virtual void ChangeActivation(TutorialHooks hook) = 0;
  virtual void ChangeCompletion(TutorialHooks hook) = 0;
  virtual void ChangeArrow(TutorialArrowPosition position) = 0;
};

}  // namespace corvane::tutorial
