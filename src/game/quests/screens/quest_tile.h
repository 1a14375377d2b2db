#pragma once

#include "core/core_fwd.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/items/items_fwd.h"
#include "game/quests/model/quest_tiles.h"
#include "game/ui/ui_fwd.h"

namespace corvane::quests {

class QuestRewardCard;
class QuestView;

/// One quest on the quest screen: locked, ready to unlock, yet to be won, or won.
class QuestTile final : public engine::Component {
 public:
  static void Describe(Fields<QuestTile>& f);
  void Construct(SignalBus& bus);

  void SetData(QuestView& view, const QuestTileData& quest);
  int Id() const { return _data.Id; }

 private:
  void OnLimitRefreshed(const items::LootDropLimitRefreshedSignal& signal);
  void AutoWin();
  void Battle();
  void Unlock();
  void ViewRewards();

  Ref<items::ILootDropTableService> _loot;
  Ref<QuestView> _view;
  QuestTileData _data;
  Ref<engine::Label> _stage;
  Ref<engine::LocalizedText> _title;
  Ref<engine::LocalizedText> _description;
  Ref<engine::Label> _enemyPower;
  Ref<ui::StarRatingMolecule> _stars;
  Ref<engine::Button> _autoWin;
  Ref<engine::SceneObject> _buttonsPanel;
  Ref<engine::SceneObject> _repeatButtons;
  Ref<engine::SceneObject> _firstBattle;
  Ref<engine::SceneObject> _unlock;
  Ref<engine::SceneObject> _lockedPanel;
  Ref<engine::SceneObject> _highlight;
  Ref<engine::SceneObject> _firstTimeLabel;
  Ref<engine::SceneObject> _repeatingLabel;
  Ref<engine::RectTransform> _rewardsPanel;
  Ref<engine::RectTransform> _rewardsPositionActive;
  Ref<engine::RectTransform> _rewardsPositionLocked;
  std::vector<Ref<QuestRewardCard>> _cards;

 public:
  using Services = engine::Injected<&QuestTile::_loot>;
};

/// The row of a line's quest tiles.
class QuestContainer final : public engine::Component {
 public:
  static void Describe(Fields<QuestContainer>& f);

  /// Fills the row from its start, centred on the last quest fought, or else on the last one that is not locked.
  void SetData(QuestView& view, const std::vector<QuestTileData>& quests);
  /// Shows one changed quest in its tile, centred on it when it is the quest fought last.
  void SetData(QuestView& view, const QuestTileData& quest);

  /// The quest that a full row is centred on: the last one fought, or else the last that is not locked, or else the
  /// first.
  static std::size_t FocusOf(const std::vector<QuestTileData>& quests);

 private:
  /// The first is the template's, and the others are its copies.
  std::vector<Ref<QuestTile>> _tiles;
};

}  // namespace corvane::quests
