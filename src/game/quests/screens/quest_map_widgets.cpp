/*
 * Fills the small widgets of the quest map from quest data and passes their clicks on.
 * Restrictions and requirements are matched by kind, and each kind picks a localized term and the
 * item or count bound into it. A requirement row also keeps the ids its button later hands to the
 * quest service, and a tag button keeps the view and the tag it reports. Both must therefore be
 * initialized before their clicks can do anything useful.
 */
#include "game/quests/screens/quest_map_widgets.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "core/format.h"
#include "core/text.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/challenges/model/objective.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/localization/localization_extension.h"
#include "game/data/localization/terms.h"
#include "game/items/i_game_item_service.h"
#include "game/quests/screens/quest_lines_view.h"
#include "game/quests/service/i_quest_service.h"

namespace corvane::quests {
namespace {

// The placeholder takes the quest's localization id, or its plain number if the quest is not found
// in the line: quest 12 then gives "Quests/Quest/12/Title".
constexpr const char* QuestTitleTerm = "Quests/Quest/{0}/Title";

// Falls back to the term itself, so a missing translation shows up on screen as its key instead of
// as a blank.
std::string Translated(std::string_view term) {
  return engine::Localization::Get().Translate(term).value_or(std::string(term));
}

}  // namespace

CORVANE_COMPONENT(RestrictionEntry);
CORVANE_COMPONENT(RestrictionsPanel);
CORVANE_COMPONENT(RequirementPanel);
CORVANE_COMPONENT(QuestlineTagButton);

void RestrictionEntry::SetRestriction(Shared<RestrictionData> restriction) {
  // The parameter is moved from here, so everything below reads the field.
  _restriction = std::move(restriction);
  // Inactive children are searched too, so the text is found even while it is switched off in the
  // entry.
  engine::LocalizedText& text = *GetComponentInChildren<engine::LocalizedText>(engine::Inactive::Include);
  text.SetTerm(Format(data::Categories::QuestRestrictionDescription, _restriction->Type));
  // The restriction's kind decides what is bound into the sentence. A unique unlock binds its own
  // item and takes precedence over an item id gathered here; a minimum level binds its number, so
  // level 10 binds 10. A kind that matches none of these keeps the bare term.
  std::optional<std::int64_t> item;
  if (const auto has = _restriction.As<HasItemRestriction>()) item = has->ItemId;
  if (const auto basic = _restriction.As<HasBasicItemRestriction>()) item = basic->ItemId;
  if (const auto unique = _restriction.As<UniqueUnlockedRestriction>()) {
    data::BindGSItem(text, _catalogue->GetItem(unique->ItemId));
  } else if (item) {
    data::BindGSItem(text, _catalogue->GetItem(item));
  }
  if (const auto level = _restriction.As<MinLevelRestriction>()) data::BindCount(text, level->Level);
}

void RestrictionsPanel::Describe(Fields<RestrictionsPanel>& f) {
  f("container", &RestrictionsPanel::_container).Required();
  f("entry", &RestrictionsPanel::_entry).Required();
}

void RestrictionsPanel::Clear() {
  // Entries go from last to first, and one that is already gone is skipped. They are destroyed at
  // once because Initialize fills the same container right after this.
  for (const auto& entry : std::views::reverse(_restrictionEntries)) {
    if (entry) entry->Node().DestroyNow();
  }
  _restrictionEntries.clear();
}

// Appends without clearing: two calls with 2 and 3 restrictions leave 5 entries. Initialize clears
// first, so use that to replace the list. An empty list adds nothing.
void RestrictionsPanel::Populate(const std::vector<Shared<RestrictionData>>& restrictions) {
  for (const Shared<RestrictionData>& restriction : restrictions) {
    // The reference points into the vector and holds only until the next emplace_back, so it must
    // not be kept beyond this pass of the loop.
    const auto& entry = _restrictionEntries.emplace_back(engine::Instantiate<RestrictionEntry>(_entry, _container));
    entry->SetRestriction(restriction);
  }
}

void RequirementPanel::Describe(Fields<RequirementPanel>& f) {
  f("tickMark", &RequirementPanel::_tickMark).Required();
  f("objectivePanel", &RequirementPanel::_objectivePanel).Required();
  f("objectiveDescription", &RequirementPanel::_objectiveDescription).Required();
  f("objectiveProgressText", &RequirementPanel::_objectiveProgressText).Required();
  f("objectiveProgressSlider", &RequirementPanel::_objectiveProgressSlider).Required();
  f("challengePanel", &RequirementPanel::_challengePanel).Required();
  f("challengeDescriptionText", &RequirementPanel::_challengeDescriptionText).Required();
  f("challengeButton", &RequirementPanel::_challengeButton).Required();
  f.Operation("OnChallengeButtonClicked", &RequirementPanel::OnChallengeButtonClicked);
}

void RequirementPanel::Initialize(const RequirementRow& requirement, int questLineId, int questId) {
  _questLineId = questLineId;
  _questId = questId;
  // Both panels are switched off before one is chosen, so a row that is initialized again with
  // another kind does not keep the old panel. If the requirement holds neither kind, both stay off
  // and the tick is hidden.
  _objectivePanel->SetActive(false);
  _challengePanel->SetActive(false);
  if (const auto* challenge = std::get_if<ChallengeRequirement>(&requirement)) {
    // The index is kept for the button, which names the requirement to the service by it.
    _requirementIndex = challenge->Index;
    _challengePanel->SetActive(true);
    PopulateChallenge(*challenge, questLineId, questId);
  } else if (const auto* objective = std::get_if<ObjectiveRequirement>(&requirement)) {
    _requirementIndex = objective->Index;
    _objectivePanel->SetActive(true);
    PopulateObjective(*objective);
  } else {
    _tickMark->SetActive(false);
  }
}

void RequirementPanel::PopulateObjective(const ObjectiveRequirement& requirement) {
  const Shared<challenges::Objective>& objective = requirement.Objective;
  _objectiveDescription->SetTerm(fmt::format("Tasks/{}/Title", requirement.ObjectiveLocaId));
  // The objective may be null; the sentence then gets a count of 0, and the row ends up without
  // progress.
  data::BindCount(*_objectiveDescription, objective ? objective->Requirement.value_or(0) : 0);
  if (const auto collect = objective.As<challenges::OnCollectItem>()) {
    data::BindGSItem(*_objectiveDescription, _catalogue->GetItem(collect->TargetCategoryId));
  }
  // Progress is shown only when both the current and the required number are known. Otherwise the
  // text, slider and tick are all hidden, and the early return keeps the empty optionals from
  // being read.
  const bool counted = objective && objective->Progress && objective->Requirement;
  _objectiveProgressText->SetActive(counted);
  _objectiveProgressSlider->SetActive(counted);
  _tickMark->SetActive(false);
  if (!counted) return;
  const int required = *objective->Requirement;
  // Capped at the requirement, so 7 of 5 reads "5 / 5" with a full slider and the tick on, while 3
  // of 5 reads "3 / 5" without it.
  const int progress = std::min(*objective->Progress, required);
  _objectiveProgressText->SetText(fmt::format("{} / {}", progress, required));
  _objectiveProgressSlider->SetMaxValue(static_cast<float>(required));
  _objectiveProgressSlider->SetValue(static_cast<float>(progress));
  _tickMark->SetActive(progress >= required);
}

void RequirementPanel::PopulateChallenge(const ChallengeRequirement& challenge, int questLineId, int questId) {
  _challengeId = challenge.Id;
  bool waitsForCollection = false;
  std::string questTerms = std::to_string(questId);
  // Looks the quest up in its line for two things: the id for its title and whether it is complete
  // but still open, in which case the fight button is hidden. If it is not found, the plain id is
  // used and the button stays.
  for (const Shared<QuestData>& quest : _questService->GetQuestsOfQuestLine(questLineId)) {
    if (quest->Id != questId) continue;
    waitsForCollection = quest->IsComplete && quest->IsOpen;
    questTerms = quest->LocalizationId();
    break;
  }
  // A challenge without a title of its own is the quest's battle, and goes by the quest's.
  const auto& localization = engine::Localization::Get();
  // The argument of value_or is evaluated either way, so the quest's title is looked up even when
  // the challenge has one. If both are missing, the title is empty and only the prompt is shown.
  const std::string title = localization.Translate(Format(data::Categories::ChallengeTitle, challenge.Id))
                                .value_or(localization.Translate(Format(QuestTitleTerm, questTerms)).value_or(""));
  _challengeDescriptionText->SetText(fmt::format("{} {}", Translated("Interface/QuestLines/CompleteChallenge"), title));
  // Tick and button are independent: a completed challenge keeps its button unless the whole quest
  // is waiting to be collected.
  _tickMark->SetActive(challenge.Completed);
  _challengeButton->SetActive(!waitsForCollection);
}

void RequirementPanel::OnChallengeButtonClicked() {
  // Uses the ids stored by Initialize and does not wait for the outcome.
  _questService->InitiateChallenge(_challengeId, _questLineId, _questId, _requirementIndex).Forget();
}

void QuestlineTagButton::Describe(Fields<QuestlineTagButton>& f) {
  f("selectedIconObject", &QuestlineTagButton::_selectedIconObject).Required();
  f("selectedTextObject", &QuestlineTagButton::_selectedTextObject).Required();
  f("selectedLocalize", &QuestlineTagButton::_selectedLocalize).Required();
  f("selectedIcon", &QuestlineTagButton::_selectedIcon).Required();
  f("unselectedIconObject", &QuestlineTagButton::_unselectedIconObject).Required();
  f("unselectedTextObject", &QuestlineTagButton::_unselectedTextObject).Required();
  f("unselectedLocalize", &QuestlineTagButton::_unselectedLocalize).Required();
  f("unselectedIcon", &QuestlineTagButton::_unselectedIcon).Required();
  f.Operation("OnButtonClicked", &QuestlineTagButton::OnButtonClicked);
}

Async<> QuestlineTagButton::Initialize(Ref<data::UiAssetService> assets, Ref<QuestLinesView> view, std::string tag) {
  // Stored before the wait below, so a click made while the icon is still loading already has its
  // view and tag. The parameters are taken by value because a coroutine may outlive its caller's
  // arguments.
  _uiAssetService = std::move(assets);
  _questLinesView = std::move(view);
  _tag = std::move(tag);
  const std::string term = Format(data::Categories::QuestLineTag, _tag);
  // Everything after this line waits for the icon, the tag's name included. The one sprite then
  // serves both looks.
  const engine::Sprite icon = co_await _uiAssetService->GetQuestTagIcon(_tag);
  _selectedIcon->SetSprite(icon);
  _selectedLocalize->SetTerm(term);
  _unselectedIcon->SetSprite(icon);
  _unselectedLocalize->SetTerm(term);
}

void QuestlineTagButton::OnButtonClicked() {
  // The view goes first and the own look last, so the clicked button ends up selected whatever the
  // view did to the looks of its buttons.
  if (_questLinesView) _questLinesView->OnTagButtonClicked(_tag);
  ChangeToSelected();
}

void QuestlineTagButton::ChangeToSelected() {
  ShowLook(true);
}

void QuestlineTagButton::ChangeToUnselected() {
  ShowLook(false);
}

// Icon and text of one look are switched on as those of the other go off, so the two looks are
// never shown together.
void QuestlineTagButton::ShowLook(bool selected) {
  _selectedIconObject->SetActive(selected);
  _selectedTextObject->SetActive(selected);
  _unselectedIconObject->SetActive(!selected);
  _unselectedTextObject->SetActive(!selected);
}

}  // namespace corvane::quests
