/*
 * Drives one node of the quest map from its quest's two flags, IsOpen and IsComplete, and from its
 * place relative to the line's current index. Initialize paints the whole node; after that Unlock,
 * Collect and the active-quest signal repaint the parts they change. Unlock and Collect ask the
 * quest service first and touch the widgets once it has agreed. Several helpers switch the same
 * widgets on and off, so the order of the calls decides the final look.
 */
#include "game/quests/screens/quest_node.h"

#include "core/format.h"
#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/data/assets/i_download_controller.h"
#include "game/data/localization/i_localization_controller.h"
#include "game/data/localization/terms.h"
#include "game/economy/rewards/potential_rewards_popup_signal.h"
#include "game/quests/screens/quest_map_signals.h"
#include "game/quests/screens/quest_map_widgets.h"
#include "game/quests/service/i_quest_service.h"
#include "game/quests/service/quest_line_dialogue_manager.h"
#include "game/tutorial/dialogue/dialogue_signals.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/menu/menu_tile.h"

namespace corvane::quests {
namespace {

constexpr const char* StagesTerm = "Interface/QuestLines/Stages";

// Decides whether a collected quest swaps its description for its rewards: ShowCollectedLook and
// Collect call PopulateRewards just for a quest with a challenge row.
bool HasChallenge(const QuestData& quest) {
  for (const RequirementRow& row : RequirementRowsOf(quest)) {
    if (std::holds_alternative<ChallengeRequirement>(row)) return true;
  }
  return false;
}

/// Also when it has none.
bool AllChallengesCompleted(const QuestData& quest) {
  for (const RequirementRow& row : RequirementRowsOf(quest)) {
    // Rows of other kinds give a null pointer and are passed over, so an unmet objective does not
    // make the result false.
    if (const auto* challenge = std::get_if<ChallengeRequirement>(&row); challenge && !challenge->Completed)
      return false;
  }
  return true;
}

}  // namespace

CORVANE_COMPONENT(QuestNode);

void QuestNode::Describe(Fields<QuestNode>& f) {
  f("requirementRow", &QuestNode::_requirementRow).Required();
  f("backgroundImage", &QuestNode::_backgroundImage).Required();
  f("disabledBackground", &QuestNode::_disabledBackground).Required();
  f("restrictionsPanel", &QuestNode::_restrictionsPanel).Required();
  f("highlightedBorder", &QuestNode::_highlightedBorder).Required();
  f("headerText", &QuestNode::_headerText).Required();
  f("titleText", &QuestNode::_titleText).Required();
  f("descriptionText", &QuestNode::_descriptionText).Required();
  f("rewardsScroll", &QuestNode::_rewardsScroll).Required();
  f("rewardsContainer", &QuestNode::_rewardsContainer).Required();
  f("checkmark", &QuestNode::_checkmark).Required();
  f("lockedMarker", &QuestNode::_lockedMarker).Required();
  f("unlockedMarker", &QuestNode::_unlockedMarker).Required();
  f("rewardsButton", &QuestNode::_rewardsButton).Required();
  f("rewardsPanel", &QuestNode::_rewardsPanel).Required();
  f("requirementsContainer", &QuestNode::_requirementsContainer).Required();
  f("collectButton", &QuestNode::_collectButton).Required();
  f("collectedButton", &QuestNode::_collectedButton).Required();
  f("readyToUnlockText", &QuestNode::_readyToUnlockText).Required();
  f("unlockButton", &QuestNode::_unlockButton).Required();
  f("lockedButton", &QuestNode::_lockedButton).Required();
  f("requirementsNotAvailableText", &QuestNode::_requirementsNotAvailableText).Required();
  f("singleChallengePanel", &QuestNode::_singleChallengePanel).Required();
  f("replayableChallengesPanel", &QuestNode::_replayableChallengesPanel).Required();
  // The one field that is not marked Required: Unlock plays no sound when the name is empty.
  f("unlockSound", &QuestNode::_unlockSound);
  f.Operation("OnRewardsButtonClicked", &QuestNode::OnRewardsButtonClicked);
  f.Operation("OnUnlockButtonClicked", &QuestNode::OnUnlockButtonClicked);
  f.Operation("OnCollectButtonClicked", &QuestNode::OnCollectButtonClicked);
  // The go button shares its handler with the end of the intro dialogue.
  f.Operation("OnGoButtonClicked", &QuestNode::CheckAndGoToBattle);
}

void QuestNode::Construct() {
  // The handler reads _questData, which Initialize sets, so Initialize has to follow before a
  // signal for the node's line arrives.
  _bus->Subscribe(this, &QuestNode::OnActiveQuestChanged);
}

void QuestNode::SetPicture(const engine::Sprite& picture) {
  // An empty sprite keeps the picture that is already there.
  if (picture) _backgroundImage->SetSprite(picture);
}

void QuestNode::OnDestroy() {
  // The bus holds a callback into this node, which must not outlive it.
  _bus->UnsubscribeAll(*this);
}

void QuestNode::Initialize(Ref<ui::MenuTile> tile, Shared<QuestData> data, int index, int questLineId,
                           std::optional<int> currentActiveIndex) {
  _menuTile = std::move(tile);
  _questData = std::move(data);
  _questLineId = questLineId;
  _index = index;
  // Without a current index the stored one stays as it was, 0 on a new node, until a signal brings
  // the line's own.
  if (currentActiveIndex) _currentActiveIndex = *currentActiveIndex;
  const QuestData& quest = *_questData;

  PopulateHeader(index);
  _titleText->SetTerm(Format("Quests/Quest/{0}/Title", quest.LocalizationId()));
  const std::string address =
      _localizationController->GetTranslation(Format("Quests/Quest/{0}/ImageUrl", quest.LocalizationId()), &Node());
  // An empty translation means that there is no picture to fetch, and the background keeps the
  // sprite it has.
  if (!address.empty()) _downloadController->GetImage(address, _backgroundImage);
  _descriptionText->SetTerm(Format(data::Categories::QuestDescription, quest.LocalizationId()));
  _descriptionText->SetActive(true);
  _rewardsPanel->SetActive(false);
  // Cleared before SetButtons, which puts the border back when this is the current quest.
  SetBorderImage(false);

  // With a current index of 2, quests 0 to 2 take this branch and quest 3 takes the locked one.
  // Without a current index no quest looks locked.
  if (!currentActiveIndex || index <= *currentActiveIndex) {
    PopulateRequirements(quest);
    SetDisabled(false);
    _requirementsNotAvailableText->SetActive(false);
    _lockedButton->SetActive(false);
    _lockedMarker->SetActive(false);
    _unlockedMarker->SetActive(true);
    _checkmark->SetActive(quest.IsComplete);
    // Complete but still open means waiting to be collected, so the rewards can still be
    // previewed. Complete and closed means collected.
    if (!quest.IsComplete || quest.IsOpen) {
      _rewardsButton->SetActive(true);
    } else {
      // Has to come after SetDisabled(false) above, since PopulateRewards turns the disabled
      // background on again.
      ShowCollectedLook(quest);
    }
  } else {
    PopulateRequirements(quest);
    SetDisabled(true);
    _lockedMarker->SetActive(true);
    _lockedButton->SetActive(true);
    _unlockedMarker->SetActive(false);
    _checkmark->SetActive(false);
    _rewardsButton->SetActive(true);
  }

  if (currentActiveIndex) SetSecretState(*currentActiveIndex, index);
  // The restrictions that still hold the current quest are listed once it becomes the active one.
  SetButtons(quest, index == currentActiveIndex.value_or(0));
}

void QuestNode::ShowCollectedLook(const QuestData& quest) {
  _rewardsButton->SetActive(false);
  if (HasChallenge(quest)) PopulateRewards(quest);
  _replayableChallengesPanel->SetActive(AllChallengesCompleted(quest) && quest.IsComplete);
}

// Starts with the three state widgets off and turns on at most one. Open and incomplete may give
// the single challenge panel, open and complete gives the collect button, closed and complete
// gives the collected button, and neither flag gives none of them.
void QuestNode::SetButtons(const QuestData& data, bool isCurrentActiveQuest) {
  _collectButton->SetActive(false);
  _collectedButton->SetActive(false);
  _singleChallengePanel->SetActive(false);
  if (data.IsOpen && !data.IsComplete) _singleChallengePanel->SetActive(IsSingleChallengeQuest(data));
  if (data.IsOpen && data.IsComplete) _collectButton->SetActive(true);
  if (data.IsComplete && !data.IsOpen) {
    _collectedButton->SetActive(true);
    _rewardsButton->SetActive(false);
  }

  // The service is asked last, so restrictions are checked just for a current quest that is
  // neither open nor complete.
  const bool unlockable = isCurrentActiveQuest && !data.IsOpen && !data.IsComplete &&
                          _missionController->CheckQuestRestrictions(data.Restrictions);
  _unlockButton->SetActive(unlockable);
  _readyToUnlockText->SetActive(unlockable);
  // Left alone otherwise, so a later quest keeps the locked button that Initialize gave it.
  if (unlockable) _lockedButton->SetActive(false);
  _requirementsNotAvailableText->SetActive(false);
  // This also fires signals, so passing true has effects beyond the node itself.
  if (isCurrentActiveQuest) Highlight();
}

void QuestNode::Highlight() {
  _bus->Fire(tutorial::TutorialSignal{tutorial::TutorialHooks::Quest_Viewed});
  // The static_cast makes no check: the node's transform has to be a RectTransform.
  _bus->Fire(FocusToQuestNodeSignal{Ref<engine::RectTransform>(static_cast<engine::RectTransform&>(GetTransform()))});
  SetBorderImage(true);
}

void QuestNode::SetBorderImage(bool isHighlighted) {
  _highlightedBorder->SetActive(isHighlighted);
}

void QuestNode::SetDisabled(bool disabled) {
  _disabledBackground->SetActive(disabled);
}

// Shows or hides the whole menu tile of a secret quest. With a current index of 2, a secret quest
// at 4 is hidden; one at 2 that is not yet opened and has restrictions is visible just when they
// are met.
void QuestNode::SetSecretState(int currentActiveIndex, int index) {
  const QuestData& quest = *_questData;
  // A missing IsSecret counts as not secret, and without a menu tile there is nothing to hide.
  if (!quest.IsSecret.value_or(false) || !_menuTile || !_menuTile->Container) return;
  if (currentActiveIndex < index) {
    _menuTile->Container->SetActive(false);
  } else if (currentActiveIndex == index && !quest.IsOpen && !quest.IsComplete && !quest.Restrictions.empty()) {
    _menuTile->Container->SetActive(_missionController->CheckQuestRestrictions(quest.Restrictions));
  }
}

// The index counts from 0 and the header from 1, so the first quest shows 1 as its progress.
// Unlock calls this again, because opening a secret quest can turn the total from a question mark
// into a number.
void QuestNode::PopulateHeader(int index) {
  _headerText->SetTerm(StagesTerm)
      .SetParameter("PROGRESS", std::to_string(index + 1))
      .SetParameter("TOTAL", GetTotalIndex(_missionController->GetQuestsOfQuestLine(_questLineId)));
}

// One secret quest that is neither open nor complete is enough to hide the count: five quests with
// one such give "?", and "5" once it has been opened.
std::string QuestNode::GetTotalIndex(const std::vector<Shared<QuestData>>& quests) const {
  for (const Shared<QuestData>& quest : quests) {
    if (quest->IsSecret.value_or(false) && !quest->IsOpen && !quest->IsComplete) return "?";
  }
  return std::to_string(quests.size());
}

void QuestNode::PopulateRequirements(const QuestData& data) {
  // The list is emptied before the rows are destroyed, so it keeps no reference to a dead row. The
  // old rows go before the new ones are added, or the container would show both.
  for (const Ref<RequirementPanel>& row : std::exchange(_requirementPanels, {})) {
    if (row) row->Node().DestroyNow();
  }
  for (const RequirementRow& requirement : RequirementRowsOf(data)) {
    // The reference holds until the next emplace_back, which may move the vector's storage, so it
    // is used within this pass alone.
    const auto& row =
        _requirementPanels.emplace_back(engine::Instantiate<RequirementPanel>(_requirementRow, _requirementsContainer));
    row->Initialize(requirement, _questLineId, data.Id);
  }
}

// Replaces the description with the reward list. The elements of an earlier call are destroyed
// first, so that a second call does not double the list.
void QuestNode::PopulateRewards(const QuestData& data) {
  SetDisabled(true);
  for (const auto& element : std::exchange(_rewardElements, {})) {
    if (element) element->Node().DestroyNow();
  }
  _rewardElements = _rewardFactory->Create(data.Rewards, _rewardsContainer);
  _rewardsPanel->SetActive(true);
  _descriptionText->SetActive(false);
  // Three rewards stay fixed and four can scroll. The size is cast because the constant is a
  // signed int.
  _rewardsScroll->SetEnabled(static_cast<int>(data.Rewards.size()) >= MinNumberOfRewardsForScrollableBehavior);
}

// Lists what still holds back a quest that is neither open nor complete. OnActiveQuestChanged
// shows the unlock button before it calls this, and an unmet restriction hides it again, so that
// order has to stay.
void QuestNode::PopulateRestrictions(const QuestData& data) {
  if (data.IsOpen || data.IsComplete || data.Restrictions.empty()) return;
  if (_missionController->CheckQuestRestrictions(data.Restrictions)) {
    _restrictionsPanel->SetActive(false);
    return;
  }
  std::vector<Shared<RestrictionData>> unmet;
  for (const Shared<RestrictionData>& restriction : data.Restrictions) {
    // The check answers for a list as a whole, so each restriction goes in as a list of one to
    // find those that fail.
    if (!_missionController->CheckQuestRestrictions({restriction})) unmet.push_back(restriction);
  }
  _descriptionText->SetActive(false);
  _restrictionsPanel->SetActive(true);
  _restrictionsPanel->Initialize(unmet);
  _unlockButton->SetActive(false);
  _readyToUnlockText->SetActive(false);
}

void QuestNode::OnActiveQuestChanged(const ActiveQuestChangedSignal& signal) {
  // Done before the filter below: a node notes its own line's new index even when the signal names
  // another quest. Unlock reads it later.
  for (const Shared<QuestLineData>& line : _missionController->QuestLines()) {
    if (line->Id == _questLineId) _currentActiveIndex = line->CurrentIndex.value_or(0);
  }
  if (signal.QuestLineId != _questLineId || signal.QuestId != _questData->Id) return;
  SetBorderImage(false);
  _unlockButton->SetActive(true);
  _readyToUnlockText->SetActive(true);
  _requirementsNotAvailableText->SetActive(false);
  _lockedButton->SetActive(false);
  PopulateRestrictions(*_questData);
  SetSecretState(_currentActiveIndex, _index);
  // During a tutorial the node fires neither of the signals in Highlight, and its border stays
  // off.
  if (!_ftue->TutorialIsInProgress()) Highlight();
}

void QuestNode::OnRewardsButtonClicked() {
  _bus->Fire(economy::PotentialRewardsPopupSignal{_questData->Rewards});
}

// Opens the quest through the service and repaints the node. A reply without a quest ends it here
// with nothing changed.
Async<> QuestNode::Unlock() {
  const IQuestService::UnlockedQuest unlocked = co_await _missionController->UnlockQuest(_questLineId, _questData->Id);
  if (!unlocked.Quest) co_return;
  // Swapped before the repaint, because the dialogue and the go button read the quest from this
  // field.
  _questData = unlocked.Quest;
  const int index = unlocked.CurrentIndex;
  SetDisabled(false);
  _lockedMarker->SetActive(false);
  _unlockedMarker->SetActive(false);
  PopulateRequirements(*_questData);
  _rewardsButton->SetActive(true);
  _requirementsNotAvailableText->SetActive(false);
  _lockedButton->SetActive(false);
  _restrictionsPanel->SetActive(false);
  _descriptionText->SetActive(true);
  SetButtons(*_questData, true);
  ShowQuestDialogue(index);
  SetSecretState(_currentActiveIndex, index);
  PopulateHeader(index);
  if (!_unlockSound.empty()) _audioController->PlayEffect(_unlockSound);
}

void QuestNode::ShowQuestDialogue(int questIndex) {
  // The fight of a single challenge plays the same intro on its way to the formation: it is not shown twice.
  if (SingleChallengeOf(*_questData)) {
    CheckAndGoToBattle();
    return;
  }
  _bus->Fire(tutorial::DialoguePopupSignal{
      .Messages = _questLineDialogueManager->GetDialoguePopupPayload(_questLineId, questIndex, false),
      .UseFull = true,
      .EndCallback = {this, &QuestNode::CheckAndGoToBattle}});
}

// Does nothing for a quest without a single challenge, so the button and the dialogue can call it
// without asking first.
void QuestNode::CheckAndGoToBattle() {
  // The challenge's own place among the requirements, which an objective before it moves on.
  if (const auto challenge = SingleChallengeOf(*_questData)) {
    _missionController->InitiateChallenge(challenge->Id, _questLineId, _questData->Id, challenge->Index).Forget();
  }
}

// Closes the quest through the service and repaints it. The returned index serves just as the sign
// of success; without one the node stays as it was.
Async<> QuestNode::Collect() {
  const std::optional<int> next = co_await _missionController->CloseQuest(_missionController->CurrentDifficulty(),
                                                                          _questLineId, _questData->Id, true);
  if (!next) co_return;
  // SetButtons tells collect from collected by this flag, so it is cleared first.
  _questData->IsOpen = false;
  // False keeps the quest that was just closed from being highlighted or offered for unlocking.
  SetButtons(*_questData, false);
  SetBorderImage(false);
  PopulateRequirements(*_questData);
  _checkmark->SetActive(_questData->IsComplete);
  // These steps match ShowCollectedLook, so the node looks alike whether it was collected just now
  // or was built as collected.
  if (HasChallenge(*_questData)) PopulateRewards(*_questData);
  _replayableChallengesPanel->SetActive(AllChallengesCompleted(*_questData) && _questData->IsComplete);
}

}  // namespace corvane::quests
