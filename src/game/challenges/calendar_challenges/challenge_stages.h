#pragma once

#include <optional>
#include <vector>

#include "core/async.h"
#include "core/core_fwd.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "engine/ui/recycling_list_item.h"
#include "game/challenges/calendar_challenges/challenge_card_data.h"
#include "game/items/items_fwd.h"
#include "game/ui/layout/horizontal_recycling_list_view.h"
#include "game/ui/ui_fwd.h"

namespace corvane::challenges {

class ChallengesView;

/// Opens the details of a reward: what reward cards ask of their screen.
class IViewRewards {
 public:
  virtual ~IViewRewards() = default;
  virtual void ViewReward(const Shared<items::Reward>& reward) = 0;
};

/// One reward of a stage; a tap tells more about an item. Without a reward it hides.
class ChallengesRewardCard final : public engine::Component {
 public:
  static void Describe(Fields<ChallengesRewardCard>& f);

  void Initialize(Ref<IViewRewards> viewer, const ui::RewardPreviewData* data);
  Async<> InitializeAsync(Ref<IViewRewards> viewer, Shared<items::Reward> reward);

 private:
  void ShowStarsOrName();
  void Select();

  Shared<items::Reward> _reward;
  Ref<IViewRewards> _viewRewards;
  Ref<ui::ItemPreview> _itemPreview;
};

/// A stage of the chosen card: its number, power, stars and rewards, and what the player can do with it.
class ChallengePanel final : public engine::RecyclingListItem {
 public:
  static void Describe(Fields<ChallengePanel>& f);

  void Initialize(Shared<ChallengeStageCardData> stage, Ref<ChallengesView> view);
  void Refresh();
  const Shared<ChallengeStageCardData>& Stage() const { return _data; }
  /// The card's picture, over which the stage's number and power stand.
  void SetBanner(const engine::Sprite& picture);
  /// Grows the reward cards with the stage's width beyond `narrowest`, and the rows that hold them to match.
  void FitRewards(float narrowest);

 private:
  void SetupRewards(const std::vector<ui::RewardPreviewData>& rewards);
  void ShowRequirement(engine::LocalizedText& line, const Shared<quests::RestrictionData>& requirement);
  void OnBattle();
  void OnAutoWin();
  void OnRewards();
  void OnUnlock();

  Shared<ChallengeStageCardData> _data;
  Ref<ChallengesView> _view;
  Ref<engine::Button> _autoWinButton;
  Ref<engine::Button> _battleButton;
  Ref<engine::Button> _unlockButton;
  Ref<engine::Label> _enemyPower;
  Ref<engine::LocalizedText> _stage;
  Ref<engine::Image> _banner;
  Ref<engine::SceneObject> _buttonsPanel;
  Ref<engine::SceneObject> _lockedPanel;
  Ref<engine::RectTransform> _rewardsPanel;
  Ref<engine::RectTransform> _rewardsPositionActive;
  /// The reward cards' side, their row's height and the rewards panel's height, as written.
  std::optional<glm::vec3> _writtenRewards;
  Ref<engine::RectTransform> _rewardsPositionLocked;
  Ref<engine::SceneObject> _reqPanel;
  std::vector<Ref<engine::LocalizedText>> _individualReqs;
  Ref<ui::StarRatingMolecule> _starsMolecule;
  std::vector<Ref<ChallengesRewardCard>> _featuredItemCards;
  Ref<items::ILootDropTableService> _lootService;
  Ref<items::IGameItemService> _gameItemService;

 public:
  using Services = engine::Injected<&ChallengePanel::_lootService, &ChallengePanel::_gameItemService>;
};

/// The stages of one card in a row, under the card's energy. A plate covers them while the energy is out.
class ChallengePanelListView final : public ui::HorizontalRecyclingListView {
 public:
  static void Describe(Fields<ChallengePanelListView>& f);

  void Initialize(Ref<ChallengesView> view) { _calendarChallengesView = std::move(view); }
  void SetVisualData(Shared<ChallengeCardData> card);
  const Shared<ChallengeCardData>& VisualData() const { return _visualsData; }
  void SetNoEnergyLabel();
  /// Draws the panels in view again from their stages.
  void RefreshRows();
  /// The position of a stage's panel.
  int RowOf(const ChallengeStageCardData& stage) const;
  engine::CanvasGroup& Group() const { return *_canvasGroup; }

 protected:
  void Awake() override;
  void ReorganiseContent(bool clearContents) override;

 private:
  void InitItemCallback(engine::RecyclingListItem& item, int row);
  void OnCounterChanged();
  /// Stages that all fit in view share its width, so that a wide screen holds no empty strip.
  void FitRowsToView(int count);
  /// Whether the stages reach beyond the viewport, which is when the list scrolls.
  bool ContentIsWider() const;

  Shared<ChallengeCardData> _visualsData;
  Ref<ChallengesView> _calendarChallengesView;
  Ref<ui::LootLimitPanel> _lootLimitPanel;
  Ref<engine::LocalizedText> _restrictionDescLabel;
  Ref<engine::CanvasGroup> _canvasGroup;
  Ref<engine::SceneObject> _noEnergyPanel;
  Ref<engine::Label> _noEnergyLabel;
  std::optional<float> _narrowestRow;
};

/// Every reward that a stage can give, over the challenges screen. It is a step of the header, not a popup of the
/// queue.
class AllRewardsPopup final : public engine::Component {
 public:
  static void Describe(Fields<AllRewardsPopup>& f);

  Async<> Show(Ref<IViewRewards> viewer, std::vector<Shared<items::Reward>> rewards);
  void Hide() { SetActive(false); }

 private:
  void Backstep();

  /// The first is the template's, and the others are its copies.
  std::vector<Ref<ChallengesRewardCard>> _rewardCards;
  Ref<SignalBus> _signalBus;

 public:
  using Services = engine::Injected<&AllRewardsPopup::_signalBus>;
};

}  // namespace corvane::challenges
