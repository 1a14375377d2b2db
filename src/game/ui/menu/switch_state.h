/*
 * Declares a button component that compares its target with the current screen, both to ignore
 * needless clicks and to let other code, such as a menu entry, mark itself as current.
 */
#pragma once

#include <string>

#include "core/async.h"
#include "core/core_fwd.h"
#include "core/dependency.h"
#include "engine/scene/component.h"
#include "game/app/app_fwd.h"
#include "game/app/model/states.h"
#include "game/tutorial/model/tutorial_signals.h"
#include "game/tutorial/tutorial_fwd.h"

namespace corvane::ui {

/// Makes the button of its object open a screen: <SideButton with="SwitchState" targetState="News"/>.
class SwitchState final : public engine::Component {
 public:
  static void Describe(Fields<SwitchState>& f);

  bool LeadsToCurrentScreen() const;
  void Switch();

 private:
  void Awake() override;
  Async<> Activate();

  Ref<SignalBus> _signalBus;
  Lazy<app::IViewController> _viewController;
  Lazy<tutorial::IFTUEController> _ftueController;
  app::States _targetState = app::States::None;
  /// Handed to the screen as a std::string.
  std::string _parameters;
  bool _resetBackstepOnClick = false;
  bool _triggerNextFrame = false;
  // None means that the button works in every phase of a tutorial.
  tutorial::ETutorialState _tutorialOnlyInState = tutorial::ETutorialState::None;
  // Kept as a member so that Switch can tell whether the last activation is still under way.
  Async<> _switching;

 public:
  using Services =
      engine::Injected<&SwitchState::_signalBus, &SwitchState::_viewController, &SwitchState::_ftueController>;
};

}  // namespace corvane::ui
