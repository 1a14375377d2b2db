/*
 * Hooks drive the tutorial: OnTutorialSignal uses one to activate the step in force and a later
 * one to complete it. Completion moves to the next step and then fires a hook of its own, which
 * can come straight back in and activate that step. The feature and step indices say where the
 * walk has got to, while _currentStep names the step that hooks are matched against. Storage holds
 * a feature name or the new-account mark, not a step, so ContinueTutorial resumes a feature from
 * its first step. The natural end and a confirmed skip both finish in ConfirmSkipTutorial.
 */
#include "game/tutorial/controller/ftue_controller.h"

#include "core/enum_names.h"
#include "core/log.h"
#include "core/signal_bus.h"
#include "core/text.h"
#include "core/waits.h"
#include "game/app/view_signals.h"
#include "game/backend/account/account_keys.h"
#include "game/backend/modules/i_player_module.h"
#include "game/tutorial/dialogue/dialogue_signals.h"
#include "game/tutorial/widgets/i_tutorial_highlight.h"
#include "game/ui/popups/notice_popup_signal.h"
#include "platform/secure_storage.h"

namespace corvane::tutorial {
namespace {

constexpr Logger TutorialLog("FTUEController: ");
constexpr std::string_view SkipQuestion = "Notices/questionTutorialSkip";
/// When the intro video's lines advance, each after the one before.
constexpr std::array IntroLineDelays{1.0, 5.0, 4.0};

}  // namespace

FTUEController::FTUEController(TutorialOrder order, SignalBus& bus, backend::IGS_PlayerModule& player,
                               platform::ISecureStorage& storage)
    : _order(std::move(order)), _bus(bus), _player(player), _storage(storage) {
  bus.Subscribe(this, &FTUEController::OnViewChanged);
  bus.Subscribe(this, &FTUEController::OnTutorialSignal);
  bus.Subscribe(this, &FTUEController::OnSetTutorialStep);
  bus.Subscribe(this, &FTUEController::OnDialogueAnalytics);
  bus.Subscribe<TutorialAccountCreationStartTutorial>({this, [this] {
                                                         // The mark and the cached flag are set together: a
                                                         // flag already cached as false would hide the new
                                                         // mark from TutorialIsInProgress.
                                                         _storage.Write(InProgressKey, NewAccount);
                                                         _tutorialInProgress = true;
                                                       }});
}

bool FTUEController::TutorialIsInProgress() const {
  // Storage is read only while nothing is cached. After that the flag alone answers, so code that
  // writes or deletes the key must set the flag as well.
  if (!_tutorialInProgress) _tutorialInProgress = !IsBlank(_storage.Read(InProgressKey));
  return *_tutorialInProgress;
}

app::States FTUEController::CurrentViewState() const {
  const TutorialStepData* step = CurrentStep();
  // ConfirmSkipTutorial leaves the step in place, so a step alone does not prove that the tutorial
  // still runs.
  return step && TutorialIsInProgress() ? step->State : app::States::None;
}

TutorialHooks FTUEController::WaitingForHook() const {
  const TutorialStepData* step = CurrentStep();
  return step && TutorialIsInProgress() ? step->CompletionTrigger : TutorialHooks::Empty;
}

std::optional<TutorialStepData> FTUEController::GetCopyOfCurrentStep() const {
  const TutorialStepData* step = CurrentStep();
  return step ? std::optional(*step) : std::nullopt;
}

const TutorialFeature& FTUEController::CurrentFeature() const {
  return _order.Steps.at(_featureIndex);
}

const TutorialStepData* FTUEController::CurrentStep() const {
  if (!_currentStep) return nullptr;
  // Looks up the step's own stored position, because MoveToNextStep advances the running indices
  // before it puts a new step in force.
  return &_order.Steps.at(_currentStep->Feature).Steps.at(_currentStep->Step);
}

void FTUEController::ContinueTutorial() {
  const std::string stored = _storage.Read(InProgressKey);
  if (IsBlank(stored)) return ConfirmSkipTutorial();

  // The transition's screen is gone after a restart, and the guard feature takes up where it left off.
  const std::string_view wanted = stored == TutorialFeature::CollectionTransition ? TutorialFeature::Guard : stored;
  const auto found = std::ranges::find(_order.Steps, wanted, &TutorialFeature::Name);
  // A name that matches no feature starts the walk at feature 0.
  StartAt(found == _order.Steps.end() ? 0 : static_cast<int>(found - _order.Steps.begin()));
}

void FTUEController::StartAt(int featureIndex) {
  TutorialLog.Info("starting at feature {}", featureIndex);
  _tutorialInProgress = true;
  _featureIndex = featureIndex;
  // MoveToNextStep increments before it looks, so -1 leads to step 0.
  _stepIndex = -1;
  MoveToNextStep();
}

void FTUEController::MoveToNextStep() {
  while (TutorialIsInProgress()) {
    if (_featureIndex >= std::ssize(_order.Steps)) {
      OnTutorialCompleted();
      return ConfirmSkipTutorial();
    }
    const TutorialFeature& feature = CurrentFeature();
    if (feature.SavePosition) CheckPoint();
    _tutorialState = feature.Step;
    // Must be read before the new step is set. It is true after a feature has run out or when no
    // step was in force yet, and false between two steps of one feature, which therefore share a
    // screen without a forced load.
    const bool hadNoStep = !_currentStep;

    ++_stepIndex;
    // In a feature of two steps the index runs 0, 1, then 2, which is past the end: the step is
    // cleared and the loop tries step 0 of the next feature. A feature without steps is passed
    // over in the same way.
    if (_stepIndex >= std::ssize(feature.Steps)) {
      _currentStep.reset();
      ++_featureIndex;
      _stepIndex = -1;
      continue;
    }
    _currentStep = StepAt{_featureIndex, _stepIndex};
    _currentStepActivated = false;
    _currentStepCompleting = false;
    const TutorialStepData& step = *CurrentStep();
    _bus.Fire(TutorialAnalyticsData{"NextStep", step.Name, feature.Name});
    if (step.SaveStepToNextFeature) CheckPoint();
    if (hadNoStep && !_automatedControl && !step.DontForceLoadState) {
      _bus.Fire(app::ChangeViewSignal{.State = step.State, .Data = step, .Force = step.State != _state});
    }
    OnChangedTutorialStep(feature.Step);
    return;
  }
}

void FTUEController::CheckPoint() {
  if (!TutorialIsInProgress()) return;
  const TutorialStepData* step = CurrentStep();
  // While a flagged step of feature 2 is in force, the name of feature 3 is saved, so a restart
  // does not repeat feature 2. In the last feature there is no next name, and the earlier resume
  // point stays.
  const int saved = _featureIndex + (step && step->SaveStepToNextFeature ? 1 : 0);
  if (saved >= std::ssize(_order.Steps)) return;
  const std::string& name = _order.Steps[saved].Name;
  if (_lastSavedStep == name) return;
  _storage.Write(InProgressKey, name);
  _lastSavedStep = name;
}

void FTUEController::OnTutorialSignal(const TutorialSignal& signal) {
  if (!TutorialIsInProgress()) return;
  TutorialLog.Info("hook {}", EnumName(signal.Trigger));
  const TutorialStepData* step = CurrentStep();
  if (!step) return CloseDialogue();

  if (_currentStepCompleting) return;
  // Activation returns at once, so a step whose two triggers are the same hook needs it twice:
  // once to activate and once to complete. Skip completes a step even before it was activated.
  if (signal.Trigger == step->TriggerToActivate && !_currentStepActivated) return Activate(signal);
  const bool completes =
      signal.Trigger == TutorialHooks::Skip || (_currentStepActivated && signal.Trigger == step->CompletionTrigger);
  if (completes) Complete(signal);
}

void FTUEController::Activate(const TutorialSignal& signal) {
  const TutorialStepData& step = *CurrentStep();
  TutorialLog.Info("{} Activation", step.Name);
  _bus.Fire(TutorialAnalyticsData{"Trigger", step.Name, "Activation"});
  _currentStepActivated = true;
  _automatedControl = signal.AllowAutomatedViewControl;
  SetTimeScale(step.FreezeTime ? 0 : 1);
  _bus.Fire(DialoguePopupSignal{.Messages = step.Dialogue});
  // What the activation fires may complete this very step, and so move on; nothing of it is read after.
  const bool pacesVideo = step.Name == IntroVideoStep;
  const ETutorialState phase = CurrentFeature().Step;
  Fire(step.OnActivationTrigger);
  if (pacesVideo) PaceIntroVideo().Forget();
  OnChangedTutorialStep(phase);
}

void FTUEController::Complete(const TutorialSignal& signal) {
  const TutorialStepData& step = *CurrentStep();
  TutorialLog.Info("{} Completion", step.Name);
  _bus.Fire(TutorialAnalyticsData{"Trigger", step.Name, "Completion"});
  _automatedControl = signal.AllowAutomatedViewControl;
  // Taken from the finished step before the move, and fired only after it, so that the next step
  // is already in force and can be activated by this hook.
  const TutorialHooks then = step.OnCompletionTrigger;
  _currentStepCompleting = true;
  CloseDialogue();
  SetTimeScale(1);
  MoveToNextStep();
  Fire(then);
}

void FTUEController::SkipTutorial() {
  const auto confirm = [this] {
    // The tutorial may have ended while the question was open, and then there is no step to leave
    // and no reason to change screens.
    if (!TutorialIsInProgress() || _state == app::States::Lounge) return EndSkippedTutorial();
    // The screen of a step may make no sense without it, so the skip ends at home, where the starting package that it
    // hands out is shown: a switch of screens would close its rewards. A step that holds time still would hold the
    // switch too.
    _skipAtLounge = _automatedControl = true;
    SetTimeScale(1);
    _bus.Fire(app::ChangeViewSignal{.State = app::States::Lounge, .Force = true});
  };
  _bus.Fire(ui::NoticePopupSignal::TwoButtons({}, std::string(SkipQuestion), {ui::ButtonTextId::No},
                                              {ui::ButtonTextId::Yes, {this, confirm}}));
}

void FTUEController::EndSkippedTutorial() {
  _skipAtLounge = false;
  // Must be read before ConfirmSkipTutorial clears the flag. It stays false when no tutorial was
  // running, so no package request is let through afterwards.
  _packageAfterSkip = TutorialIsInProgress();
  ConfirmSkipTutorial();
}

void FTUEController::ConfirmSkipTutorial() {
  // Cleared before anything is fired: OnTutorialSignal then ignores the completion hook sent
  // below, which would otherwise move the walk on, while other listeners still receive it.
  _tutorialInProgress = false;
  _storage.Delete(InProgressKey);
  _lastSavedStep.reset();
  if (!IsBlank(_storage.Read(backend::SecureKeys::AccountWithoutName))) _bus.Fire(TutorialSkip{});
  // At the natural end MoveToNextStep has already cleared the step, so this part runs only when a
  // step was cut short.
  if (const TutorialStepData* step = CurrentStep()) {
    Fire(step->OnCompletionTrigger);
    SetTimeScale(1);
  }
  OnChangedTutorialExited();
  CloseDialogue();
}

// Puts the tutorial's hooks on one of two targets: the card when it can be unlocked, otherwise the
// equip control, with the card's arrow removed. Either may be null and is then left out.
void FTUEController::PointAtCollectionCard(bool unlockable, const Ref<ITutorialHighlight>& card,
                                           const Ref<ITutorialHighlight>& equip) {
  if (unlockable) {
    Log::Info("Tutorial unlock bindings");
    if (!card) return;
    card->ChangeActivation(TutorialHooks::Collection_Highlight_First_Unlockable_Guard);
    card->ChangeCompletion(TutorialHooks::Crafting_Panel_Opened);
    return;
  }
  Log::Info("Tutorial equip bindings");
  if (card) card->ChangeArrow(TutorialArrowPosition::None);
  if (!equip) return;
  equip->ChangeActivation(TutorialHooks::Tell_User_Use_Equip_Guard);
  equip->ChangeCompletion(TutorialHooks::Item_Equipped);
  // The list fills over frames after it opens, and a step that asked for the card then finds it only now.
  const TutorialStepData* step = CurrentStep();
  if (step && _currentStepActivated && step->OnActivationTrigger == TutorialHooks::Tell_User_Use_Equip_Guard)
    Fire(TutorialHooks::Tell_User_Use_Equip_Guard);
}

Async<TutorialPackageResponse> FTUEController::SelectTutorialPackage(int id) {
  // A confirmed skip ends the tutorial before the package is asked for, and the player is still owed it.
  if (!TutorialIsInProgress() && !std::exchange(_packageAfterSkip, false)) {
    co_return TutorialPackageResponse{backend::GSError{backend::GSError::Codes::FeatureDisabled}};
  }
  auto answer = co_await _player.SelectTutorialPackage(id);
  TutorialPackageResponse response{answer.Error};
  // Rewards stay empty when the answer carries no package; the error is passed on either way.
  if (answer.Data && answer.Data->TutorialPackage) response.Rewards = answer.Data->TutorialPackage->Rewards;
  co_return response;
}

// Jumps to the first step of the named feature and ignores an unknown one. Without a running
// tutorial only the indices change, as MoveToNextStep then does nothing.
void FTUEController::OnSetTutorialStep(const SetTutorialStepSignal& signal) {
  const auto found = std::ranges::find(_order.Steps, signal.Feature, &TutorialFeature::Step);
  if (found == _order.Steps.end()) return;
  _featureIndex = static_cast<int>(found - _order.Steps.begin());
  _stepIndex = -1;
  MoveToNextStep();
}

void FTUEController::OnDialogueAnalytics(const DialogueAnalyticsSignal& signal) {
  if (IsBlank(signal.Term)) return;
  const TutorialStepData* step = CurrentStep();
  _bus.Fire(TutorialAnalyticsData{signal.Term, step ? step->Name : std::string(), "Dialogue"});
}

void FTUEController::OnViewChanged(const app::ViewChangedSignal& signal) {
  _state = signal.State;
  // The skip that waited for this screen ends here, and EndSkippedTutorial clears the flag so that
  // later visits do not end it again.
  if (_skipAtLounge && signal.State == app::States::Lounge) EndSkippedTutorial();
}

void FTUEController::Fire(TutorialHooks hook) {
  _bus.Fire(TutorialSignal{hook, false});
}

void FTUEController::CloseDialogue() {
  _bus.Fire(DialoguePopupSignal::Close());
}

void FTUEController::SetTimeScale(float scale) {
  // Starting time again undoes only the tutorial's own stop, so a replay keeps the speed that the player chose.
  if (scale == 1) return _stoppedTime.Release();
  _stoppedTime.Set(scale);
}

Async<> FTUEController::PaceIntroVideo() {
  // The delays add up: with 1, 5 and 4 the lines advance at 1, 6 and 10 after the step's
  // activation.
  for (const double delay : IntroLineDelays) {
    co_await Delay(delay);
    _bus.Fire(NextDialogueSignal{});
  }
}

}  // namespace corvane::tutorial
