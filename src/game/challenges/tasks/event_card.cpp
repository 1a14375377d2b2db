/*
 * Shows one general task with its texts, progress, rewards and buttons. `SetTask` is the centre:
 * it redraws the whole card from the task, or turns to `ShowEmpty` when there is none, and it can
 * be called again with the same task to pick up changed flags. Clicks go out to the mission
 * controller, the signal bus or `OnClick`, and the card does not redraw itself after them.
 */
#include "game/challenges/tasks/event_card.h"

#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/backend/account/account_popup_signals.h"
#include "game/backend/account/i_account_management_controller.h"
#include "game/challenges/tasks/i_mission_controller.h"
#include "game/challenges/tasks/task_texts.h"
#include "game/items/i_game_item_service.h"
#include "game/ui/controls/button_meta.h"
#include "game/ui/kelmar_button.h"

namespace corvane::challenges {
namespace {

/// What the card shows in place of each text while it has no task.
constexpr std::string_view EMPTY_TERM = "EMPTY";
constexpr std::string_view FRACTION_TERM = "Parameter/Fraction";

Shared<Objective> FirstObjective(const Task& task) {
  return task.Objectives.empty() ? Shared<Objective>() : task.Objectives.front();
}

}  // namespace

CORVANE_COMPONENT(EventCard);

void EventCard::Describe(Fields<EventCard>& f) {
  f("eventIcon", &EventCard::_eventIcon).Required();
  f("typeLabel", &EventCard::_typeLabel).Required();
  f("sublineLabel", &EventCard::_sublineLabel).Required();
  // The two description labels, the register button and the border are optional, since not every
  // card has them; each use tests for them first.
  f("descriptionLabel", &EventCard::_descriptionLabel);
  f("shortDescriptionLabel", &EventCard::_shortDescriptionLabel);
  f("progressLabel", &EventCard::_progressLabel).Required();
  f("progressSlider", &EventCard::_progressSlider).Required();
  f("rewardsArea", &EventCard::_rewardsArea).Required();
  f("collectButton", &EventCard::_collectButton).Required();
  f("collectLabel", &EventCard::_collectLabel).Required();
  f("registerButton", &EventCard::_registerButton);
  f("selectedBorder", &EventCard::_selectedBorder);
  f.Operation("Select", &EventCard::Select);
  f.Operation("CollectReward", &EventCard::CollectReward);
  f.Operation("OnRegisterButtonClicked", &EventCard::OnRegisterButtonClicked);
}

void EventCard::Construct() {
  // A task may have been set before this runs, and its look must not be overwritten.
  if (!_task) ShowEmpty();
}

void EventCard::SetTask(Shared<Task> task) {
  _task = std::move(task);
  if (!_task) return ShowEmpty();

  const MissionDossier dossier = _missions->GetMissionDossier(*_task);
  _eventIcon->SetColor(engine::Color::White);
  _typeLabel->SetTerm(dossier.Type);
  // The term is set first, and the values are then bound to the text that `SetTerm` returns.
  FormatTextWithObjectiveValues(_sublineLabel->SetTerm(dossier.Title));
  if (_descriptionLabel) FormatTextWithObjectiveValues(_descriptionLabel->SetTerm(dossier.Description));
  if (_shortDescriptionLabel) _shortDescriptionLabel->SetTerm(dossier.DescriptionShort);
  PopulateRewards();

  // Progress can finish a task before its flag is set: 3 of 3 counts, 2 of 3 does not. The test
  // for at least 1 keeps a task with requirement 0 and progress 0 from counting as finished.
  const bool isFinished = _task->Complete || (_task->Progress >= 1 && _task->Progress >= _task->Requirement);
  // One call does two jobs: it binds the numbers into the label and returns the value for the
  // slider.
  _progressSlider->SetValue(BindProgress(_progressLabel->SetTerm(FRACTION_TERM), *_task));
  _progressSlider->SetActive(!isFinished);
  _collectButton->SetActive(isFinished);
  // Where the button has a `ButtonMeta`, that is switched in place of the button itself. A
  // collected task keeps its button visible but disabled.
  if (const auto meta = _collectButton->GetComponent<ui::ButtonMeta>())
    meta->SetInteractable(!_task->Collected);
  else
    _collectButton->SetInteractable(!_task->Collected);
  _collectLabel->SetTerm(dossier.Collected);

  const bool asksToRegister = FirstObjective(*_task).As<OnRegistration>() && !_task->Complete && !_task->Collected;
  if (_registerButton) _registerButton->SetActive(asksToRegister && !HasVerifiedEmail());
}

void EventCard::ShowEmpty() {
  // The icon is made transparent, not switched off; `SetTask` turns it white again.
  _eventIcon->SetColor(engine::Color::White.WithAlpha(0));
  _typeLabel->SetTerm(EMPTY_TERM);
  _sublineLabel->SetTerm(EMPTY_TERM);
  _progressLabel->SetText([] { return std::string(); });
  if (_descriptionLabel) _descriptionLabel->SetTerm(EMPTY_TERM);
  _collectButton->SetActive(false);
  // `SetTask` hides the slider for a finished task, so it has to be switched on again here.
  _progressSlider->SetActive(true);
  _progressSlider->SetValue(0);
  if (_registerButton) _registerButton->SetActive(false);
}

// Needs a task to be set. Without an objective the text keeps its term and gets no values.
void EventCard::FormatTextWithObjectiveValues(engine::LocalizedText& text) const {
  const Shared<Objective> objective = FirstObjective(*_task);
  if (!objective) return;
  if (objective->Requirement) data::BindCount(text, objective->Requirement);
  std::optional<int> itemId;
  if (const auto collect = objective.As<OnCollectItem>()) itemId = collect->TargetCategoryId;
  if (const auto battle = objective.As<OnBattle>()) itemId = battle->TargetItemId;
  // Tests whether an id was found, not whether it is nonzero.
  if (itemId) data::BindGSItem(text, _catalogue->GetItem(itemId));
}

void EventCard::PopulateRewards() {
  // Without this, each redraw would add another set of rewards beside the old one.
  for (const auto& element : _rewardElements) element->Node().DestroyNow();
  _rewardElements = _rewardFactory->Create(_task->Rewards, _rewardsArea);
}

void EventCard::ChangeBorder(bool selected) {
  if (_selectedBorder) _selectedBorder->SetActive(selected);
}

bool EventCard::HasVerifiedEmail() const {
  const auto account = _accounts->Account();
  // No account or no address counts as not verified, and the order of the tests keeps the later
  // ones from reading what is absent.
  return account && account->PlayerDocument.PlayerEmail && account->PlayerDocument.PlayerEmail->IsVerified();
}

void EventCard::CollectReward() {
  _missions->CollectTask(_task->TaskId);
}

void EventCard::OnRegisterButtonClicked() {
  // Asked again at the click, because the button's visibility dates from the last `SetTask` and
  // the address may have been verified since.
  if (!HasVerifiedEmail()) _bus->Fire(backend::RegisterSignal{});
}

}  // namespace corvane::challenges
