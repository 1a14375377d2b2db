#pragma once

#include "core/signal_bus.h"
#include "game/battle/flow/formation/formation_pointer.h"
#include "game/guards/model/squad.h"
#include "game/tutorial/tutorial_fwd.h"

namespace corvane::battle {

/// What the formation screen does differently during the tutorial: it prompts with a finger, lets the player place
/// only the next unit on its one tile, and reports when the squad is complete.
class FormationTutorial final : public engine::Component {
 public:
  static void Describe(Fields<FormationTutorial>& f);
  void Construct();

  bool IsRunning() const;
  /// The first formation, with the tutorial's own squad and opponent.
  bool IsFirstFormation() const;

  /// At each build of the screen. While the tutorial runs, dragging is then off until a step switches it on.
  void Prepare(Shared<guards::Squad> squad);
  /// Once a frame, after the pointer.
  void ProcessFTUE();
  void TutorialActivateUnitDrag(bool enableDrag);

  /// While set, the pointer takes no new press.
  bool BlocksDragging() const { return IsRunning() && _blockDragging; }
  /// Once it is, the screen's input waits for the tutorial's next step.
  bool IsSquadComplete() const { return IsRunning() && _isComplete; }

  /// Sets a flag of the finger's animation: "4x3", "QuestUnit" or "SecondUnit".
  Event<const std::string&, bool> OnAnimationTrigger;

 private:
  bool MayCarry(const FormationPointer::Hits& pressed) const;
  bool MayDrop(const Tile& tile) const;
  void SetTriggers(int placed);
  void ShowFinger(bool show);

  Ref<tutorial::IFTUEController> _tutorial;
  Ref<SignalBus> _signalBus;
  Ref<FormationPointer> _pointer;
  Ref<FormationSidePanel> _sidePanel;
  /// Both are optional. A step of the tutorial shows the finger first.
  Ref<engine::SceneObject> _finger;
  Ref<engine::SceneObject> _tutorialBattleButton;
  /// The finger's animation, which the flags steer.
  Ref<engine::SceneObject> _tutorialAnimation;

  Shared<guards::Squad> _squad;
  bool _waitsForFinger = true;
  bool _blockDragging = false;
  bool _hasReportedPlacement = false;
  bool _isComplete = false;

 public:
  using Services = engine::Injected<&FormationTutorial::_tutorial, &FormationTutorial::_signalBus>;
};

}  // namespace corvane::battle
