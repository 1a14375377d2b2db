/*
 * Declares the component that shows one quest of a line on the map and lets the player unlock,
 * fight and collect it. Construct subscribes to the bus, Initialize then supplies the quest and
 * its place in the line, and the handlers work on that stored state. Unlock and Collect are
 * coroutines, so the fields can change between their start and their repaint.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/async.h"
#include "core/core_fwd.h"
#include "core/shared.h"
#include "engine/engine_fwd.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/app/app_fwd.h"
#include "game/data/data_fwd.h"
#include "game/quests/model/quest_tiles.h"
#include "game/tutorial/tutorial_fwd.h"
#include "game/ui/molecules/reward_element.h"
#include "game/ui/ui_fwd.h"

namespace corvane::quests {

class IQuestService;
class QuestLineDialogueManager;
class RequirementPanel;
class RestrictionsPanel;

/// One quest on the quest map: locked after the current one, ready to unlock, open with its requirements, waiting to
/// be collected, or collected. It acts through the quest service, and changes only by its own buttons and when the
/// line's current quest moves on.
class QuestNode final : public engine::Component {
 public:
  // Inclusive: a reward list of this size already scrolls.
  static constexpr int MinNumberOfRewardsForScrollableBehavior = 4;

  static void Describe(Fields<QuestNode>& f);
  void Construct();

  // The data must not be null, and both indices count from 0. An empty currentActiveIndex gives
  // the quest its unlocked look whatever its index.
  void Initialize(Ref<ui::MenuTile> tile, Shared<QuestData> data, int index, int questLineId,
                  std::optional<int> currentActiveIndex);
  void SetPicture(const engine::Sprite& picture);
  /// The challenge that the go button and the end of the intro fight.
  void CheckAndGoToBattle();

 private:
  void OnDestroy() override;
  void OnActiveQuestChanged(const ActiveQuestChangedSignal& signal);
  void OnRewardsButtonClicked();
  // The button handlers return nothing, so the coroutine is started here and left to finish
  // without anyone waiting for it.
  void OnUnlockButtonClicked() { Unlock().Forget(); }
  void OnCollectButtonClicked() { Collect().Forget(); }
  Async<> Unlock();
  Async<> Collect();

  // The second argument allows the unlock button and also highlights the node.
  void SetButtons(const QuestData& data, bool isCurrentActiveQuest);
  void SetSecretState(int currentActiveIndex, int index);
  void SetBorderImage(bool isHighlighted);
  void SetDisabled(bool disabled);
  void Highlight();
  void PopulateHeader(int index);
  void PopulateRequirements(const QuestData& data);
  void PopulateRewards(const QuestData& data);
  void PopulateRestrictions(const QuestData& data);
  void ShowCollectedLook(const QuestData& data);
  void ShowQuestDialogue(int questIndex);
  // Text and not a number, because the total can be a question mark.
  std::string GetTotalIndex(const std::vector<Shared<QuestData>>& quests) const;

  Ref<SignalBus> _bus;
  Ref<IQuestService> _missionController;
  Ref<app::IAudioController> _audioController;
  Ref<QuestLineDialogueManager> _questLineDialogueManager;
  Ref<tutorial::IFTUEController> _ftue;
  Ref<ui::RewardElement::Factory> _rewardFactory;
  Ref<data::ILocalizationController> _localizationController;
  Ref<data::IDownloadController> _downloadController;

  // Copied once for each requirement into _requirementsContainer.
  engine::Template _requirementRow;
  Ref<engine::Image> _backgroundImage;
  Ref<engine::SceneObject> _disabledBackground;
  Ref<RestrictionsPanel> _restrictionsPanel;
  Ref<engine::SceneObject> _highlightedBorder;
  Ref<engine::LocalizedText> _headerText;
  Ref<engine::LocalizedText> _titleText;
  Ref<engine::LocalizedText> _descriptionText;
  Ref<engine::ScrollView> _rewardsScroll;
  Ref<engine::SceneObject> _rewardsContainer;
  Ref<engine::SceneObject> _checkmark;
  Ref<engine::SceneObject> _lockedMarker;
  Ref<engine::SceneObject> _unlockedMarker;
  Ref<engine::SceneObject> _rewardsButton;
  Ref<engine::SceneObject> _rewardsPanel;
  Ref<engine::SceneObject> _requirementsContainer;
  Ref<engine::SceneObject> _collectButton;
  Ref<engine::SceneObject> _collectedButton;
  Ref<engine::SceneObject> _readyToUnlockText;
  Ref<engine::SceneObject> _unlockButton;
  Ref<engine::SceneObject> _lockedButton;
  Ref<engine::SceneObject> _requirementsNotAvailableText;
  Ref<engine::SceneObject> _singleChallengePanel;
  Ref<engine::SceneObject> _replayableChallengesPanel;
  std::string _unlockSound;

  // Used to hide the whole tile of a secret quest; it may be empty.
  Ref<ui::MenuTile> _menuTile;
  // The line's current index, which the signal handler refreshes, while _index is the node's own
  // place as Initialize was given it.
  int _currentActiveIndex = 0;
  int _index = 0;
  int _questLineId = 0;
  // Unlock replaces this with the quest that the service returns, so a reference to the old one
  // must not be kept across that await.
  Shared<QuestData> _questData;
  // What the last fill created, kept so that the next one can destroy it first. The same goes for
  // the requirement rows.
  std::vector<Ref<ui::RewardElement>> _rewardElements;
  std::vector<Ref<RequirementPanel>> _requirementPanels;

 public:
  using Services =
      engine::Injected<&QuestNode::_bus, &QuestNode::_missionController, &QuestNode::_audioController,
                       &QuestNode::_questLineDialogueManager, &QuestNode::_ftue, &QuestNode::_rewardFactory,
                       &QuestNode::_localizationController, &QuestNode::_downloadController>;
};

}  // namespace corvane::quests
