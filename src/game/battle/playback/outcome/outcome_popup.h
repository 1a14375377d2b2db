#pragma once

#include "core/core_fwd.h"
#include "core/dependency.h"
#include "engine/audio/audio_clip.h"
#include "engine/engine_fwd.h"
#include "game/app/app_fwd.h"
#include "game/app/view_signals.h"
#include "game/battle/flow/outcome_popup_signal.h"
#include "game/battle/playback/outcome_reward_signal.h"
#include "game/challenges/challenges_fwd.h"
#include "game/guards/guards_fwd.h"
#include "game/items/items_fwd.h"
#include "game/quests/quests_fwd.h"
#include "game/tutorial/tutorial_fwd.h"
#include "game/ui/header_values.h"
#include "game/ui/popups/base_popup.h"
#include "game/ui/ui_fwd.h"

namespace corvane::battle {

class IBattleController;
class OutcomeRankPanel;
class OutcomeService;

/// The result of a battle: stars or rank, the rewards, a level-up, and the ways on from there.
class OutcomePopup final : public ui::BasePopup {
 public:
  using Signal = OutcomePopupSignal;
  using RewardSignal = OutcomeRewardSignal;

  static void Describe(Fields<OutcomePopup>& f);

  void Show(Signal signal);
  void Dispose() override { CloseNow(); }

 private:
  void OnClosed() override;

  bool PlayerWon() const { return _data->ChallengerPlayer() == _data->ChallengerWon(); }
  void ShowHeader(bool shown);
  void ShowOutcomeState();
  void ShowButtons();
  void OnRewardSignal(const RewardSignal& signal);
  Routine PresentRewards(RewardSignal signal);
  Routine LevelUp();
  void OpenButtons(bool open);
  /// The rewards, and a level-up, have been shown: the ways on are open.
  void TellWaysOnOpen();

  /// Names the way on in the log, and takes it.
  void Logged(const char* name, void (OutcomePopup::*handler)());
  void StartLevelUp();
  void LeaveForChallenges();
  void LeaveForCalendarChallenges();
  void OnRepeatClicked();
  void OnNextClicked();
  void OnQuestClicked();
  void OnRefreshLimitClicked();
  void Rematch();
  void StartNextQuest();
  void CheckRefreshLimit(const Callback<void()>& then);
  void Leave(app::States state, app::ViewData data = {});

  Ref<SignalBus> _bus;
  Ref<OutcomeService> _service;
  Ref<items::ILootDropTableService> _loot;
  Lazy<quests::IQuestService> _quests;
  Ref<tutorial::IFTUEController> _tutorial;
  Ref<challenges::IChallengeController> _challenges;
  Ref<IBattleController> _battles;
  Ref<guards::IGuardLoadingService> _guardPool;
  Ref<app::IAudioController> _audio;

  ui::HeaderValues _headerValues;
  Ref<engine::CanvasGroup> _result;
  Ref<ui::RewardBanner> _rewardBanner;
  Ref<engine::SceneObject> _starRating;
  /// Each lights one star when it is activated.
  std::vector<Ref<engine::SceneObject>> _stars;
  Ref<OutcomeRankPanel> _rankPanel;
  Ref<engine::SceneObject> _playerTipPanel;
  Ref<engine::SceneObject> _dropLimitOutPanel;
  Ref<engine::SceneObject> _refillButton;
  Ref<ui::LootLimitPanel> _rewardLimit;
  Ref<ui::RewardPopup> _rewardPopup;
  Ref<ui::LevelingPopup> _levelingPopup;
  /// Every control that leads away. While the rewards arrive, taps pass through them and hurry the rewards.
  std::vector<Ref<engine::CanvasGroup>> _gatedControls;
  Ref<engine::SceneObject> _buttonRow;
  Ref<engine::SceneObject> _contractsButton;
  Ref<engine::Button> _nextContractButton;
  Ref<engine::SceneObject> _repeatButton;
  Ref<engine::SceneObject> _rematchButton;
  Ref<engine::SceneObject> _arenaButton;
  Ref<engine::SceneObject> _challengesButton;
  Ref<engine::SceneObject> _calendarChallengesButton;
  Ref<engine::SceneObject> _levelUpButton;
  engine::AudioClipPtr _victorySound;
  engine::AudioClipPtr _defeatSound;

  Shared<OutcomeData> _data;
  std::optional<backend::CharacterLevelingMessagePayload> _levelingPayload;
  /// Set once the player has seen the level-up here; an outcome left before then hands it to the level-up popup.
  bool _levelUpShown = false;

 public:
  using Services = engine::Injected<&OutcomePopup::_bus, &OutcomePopup::_service, &OutcomePopup::_loot,
                                    &OutcomePopup::_quests, &OutcomePopup::_tutorial, &OutcomePopup::_challenges,
                                    &OutcomePopup::_battles, &OutcomePopup::_guardPool, &OutcomePopup::_audio>;
};

}  // namespace corvane::battle
