#pragma once

#include <optional>
#include <string>

#include "core/core_fwd.h"
#include "core/object.h"
#include "core/time_scale_hold.h"
#include "game/app/app_fwd.h"
#include "game/backend/backend_fwd.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/tutorial/tutorial_order.h"
#include "platform/platform_fwd.h"

namespace corvane::tutorial {

struct DialogueAnalyticsSignal;

/// The tutorial's state machine. It walks the content feature by feature and step by step, moved only by hooks; it
/// saves the resume point, switches to the screen that a new step needs, freezes time for the steps that ask for it and
/// shows their lines. One lives for the whole process; it runs on the main thread, inside signal delivery.
class FTUEController final : public Object, public IFTUEController {
 public:
  /// The resume point, in the secure storage: a feature's name, or "-1" for a new account.
  static constexpr std::string_view InProgressKey = "tutorial_in_progress";
  static constexpr std::string_view NewAccount = "-1";
  static constexpr std::string_view IntroVideoStep = "Intro_Video_Step";

  FTUEController(TutorialOrder order, SignalBus& bus, backend::IGS_PlayerModule& player,
                 platform::ISecureStorage& storage);

  bool TutorialIsInProgress() const override;
  app::States CurrentViewState() const override;
  TutorialHooks WaitingForHook() const override;
  ETutorialState TutorialState() const override { return _tutorialState; }
  bool AutomatedControl() const override { return _automatedControl; }
  void SetAutomatedControl(bool automated) override { _automatedControl = automated; }
  std::optional<TutorialStepData> GetCopyOfCurrentStep() const override;

  void ContinueTutorial() override;
  void SkipTutorial() override;
  Async<TutorialPackageResponse> SelectTutorialPackage(int id) override;
  void PointAtCollectionCard(bool unlockable, const Ref<ITutorialHighlight>& card,
                             const Ref<ITutorialHighlight>& equip) override;

  /// Ends the tutorial: at its natural end, on a confirmed skip, or when none runs.
  void ConfirmSkipTutorial();

 private:
  /// A confirmed skip, once the player is home.
  void EndSkippedTutorial();

 public:
 private:
  /// Where the step in force stands in the content.
  struct StepAt {
    int Feature = 0;
    int Step = 0;
  };

  const TutorialFeature& CurrentFeature() const;
  const TutorialStepData* CurrentStep() const;
  void StartAt(int featureIndex);
  void MoveToNextStep();
  void CheckPoint();
  void OnTutorialSignal(const TutorialSignal& signal);
  void Activate(const TutorialSignal& signal);
  void Complete(const TutorialSignal& signal);
  void OnSetTutorialStep(const SetTutorialStepSignal& signal);
  void OnDialogueAnalytics(const DialogueAnalyticsSignal& signal);
  void OnViewChanged(const app::ViewChangedSignal& signal);
  void Fire(TutorialHooks hook);
  void CloseDialogue();
  void SetTimeScale(float scale);
  Async<> PaceIntroVideo();

  TutorialOrder _order;
  SignalBus& _bus;
  backend::IGS_PlayerModule& _player;
  platform::ISecureStorage& _storage;

  int _featureIndex = 0;
  int _stepIndex = 0;
  std::optional<StepAt> _currentStep;
  bool _currentStepActivated = false;
  /// The current step has completed and the next is not in yet; a hook that arrives meanwhile (the Continue of the
  /// dialogue that the completion closes) must not complete it a second time.
  bool _currentStepCompleting = false;
  ETutorialState _tutorialState = ETutorialState::Formation;
  bool _automatedControl = false;
  app::States _state = app::States::None;
  /// Stopped while a step that freezes time is active.
  TimeScaleHold _stoppedTime;
  std::optional<std::string> _lastSavedStep;
  mutable std::optional<bool> _tutorialInProgress;
  /// Set by a confirmed skip of a running tutorial, for the one package request that the skip causes.
  bool _packageAfterSkip = false;
  /// A skip waits for the lounge to load.
  bool _skipAtLounge = false;
};

}  // namespace corvane::tutorial
