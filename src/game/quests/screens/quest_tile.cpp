/*
 * Shows the quests of a line as a scrolling row of tiles and passes the player's taps to the quest
 * view. The container fills the row from a list, or refreshes one tile found by its quest id, and
 * decides where the row is centred. A tile keeps the data it was last given, so its buttons act on
 * the quest it shows. Between fills a tile changes by itself in one way: auto-win goes off when
 * the battle drops run out.
 */
#include "game/quests/screens/quest_tile.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localized_text.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/data/localization/localization_helper.h"
#include "game/items/i_loot_drop_table_service.h"
#include "game/quests/screens/fill_row.h"
#include "game/quests/screens/quest_rewards.h"
#include "game/quests/screens/quest_view.h"
#include "game/ui/kelmar_button.h"
#include "game/ui/molecules/star_rating_molecule.h"

namespace corvane::quests {

CORVANE_COMPONENT(QuestTile);
CORVANE_COMPONENT(QuestContainer);

void QuestTile::Describe(Fields<QuestTile>& f) {
  f("stage", &QuestTile::_stage).Required();
  f("title", &QuestTile::_title).Required();
  f("description", &QuestTile::_description).Required();
  f("enemyPower", &QuestTile::_enemyPower).Required();
  f("stars", &QuestTile::_stars).Required();
  f("autoWin", &QuestTile::_autoWin).Required();
  f("buttonsPanel", &QuestTile::_buttonsPanel).Required();
  f("repeatButtons", &QuestTile::_repeatButtons).Required();
  f("firstBattle", &QuestTile::_firstBattle).Required();
  f("unlock", &QuestTile::_unlock).Required();
  f("lockedPanel", &QuestTile::_lockedPanel).Required();
  f("highlight", &QuestTile::_highlight).Required();
  f("firstTimeLabel", &QuestTile::_firstTimeLabel).Required();
  f("repeatingLabel", &QuestTile::_repeatingLabel).Required();
  f("rewardsPanel", &QuestTile::_rewardsPanel).Required();
  f("rewardsPositionActive", &QuestTile::_rewardsPositionActive).Required();
  f("rewardsPositionLocked", &QuestTile::_rewardsPositionLocked).Required();
  f("cards", &QuestTile::_cards).Required();
  f.Operation("AutoWin", &QuestTile::AutoWin);
  f.Operation("Battle", &QuestTile::Battle);
  f.Operation("Unlock", &QuestTile::Unlock);
  f.Operation("ViewRewards", &QuestTile::ViewRewards);
}

void QuestTile::Construct(SignalBus& bus) {
  bus.Subscribe(this, &QuestTile::OnLimitRefreshed);
}

void QuestTile::SetData(QuestView& view, const QuestTileData& quest) {
  _view = Ref<QuestView>(view);
  _data = quest;
  const auto& rewards = quest.FirstTime ? quest.Rewards : quest.FeaturedRewards;
  // Runs over the cards and not the rewards. With three cards and two rewards the third card gets
  // null and hides; a fourth reward would have no card.
  for (std::size_t i = 0; i < _cards.size(); ++i)
    _cards[i]->Initialize(view, i < rewards.size() ? rewards[i] : nullptr);

  _stage->SetText(std::to_string(quest.Stage));
  _title->SetTerm(fmt::format("Quests/Quest/{}/Title", quest.LocalizationId));
  _description->SetTerm(fmt::format("Quests/Quest/{}/Description", quest.LocalizationId));
  _enemyPower->SetText(data::LocalizationHelper::FormatStatsNumber(static_cast<float>(quest.EnemyPower)));
  _stars->SetStarRating(quest.Stars);
  _autoWin->SetInteractable(quest.AutoWinAvailable);
  // The reason speaks of missing stars, so it depends on the stars alone and not on what else may
  // turn the button off.
  _autoWin->GetComponent<ui::KelmarButton>()->DisabledReason =
      quest.Stars < StarsPerQuest ? "Interface/QuestLines/AutoLocked" : "";

  // A locked quest that is ready to unlock is not barred: it shows the unlock button in place of
  // the locked panel, and can be highlighted.
  const bool isBarred = quest.Locked && !quest.ReadyToUnlock;
  _lockedPanel->SetActive(isBarred);
  _unlock->SetActive(quest.Locked && quest.ReadyToUnlock);
  _buttonsPanel->SetActive(!quest.Locked);
  _firstBattle->SetActive(!quest.Locked && quest.FirstTime);
  _repeatButtons->SetActive(!quest.Locked && !quest.FirstTime);
  _highlight->SetActive(quest.FirstTime && !isBarred);
  _firstTimeLabel->SetActive(!quest.Locked && quest.FirstTime);
  _repeatingLabel->SetActive(!quest.Locked && !quest.FirstTime);
  // One rewards panel moves between two marked places. A quest that is ready to unlock still uses
  // the locked one.
  _rewardsPanel->SetAnchoring((quest.Locked ? _rewardsPositionLocked : _rewardsPositionActive)->GetAnchoring());
  Node().SetActive(true);
}

void QuestTile::OnLimitRefreshed(const items::LootDropLimitRefreshedSignal& signal) {
  if (signal.Table != items::TableName(items::EResetDropCounterTable::battle)) return;
  // Both have to be used up: with 0 uses and 1 reset left the button stays, since the drops can
  // still be refilled. Nothing here turns it on again; that is left to the next SetData.
  if (_loot->GetDropTableUsesLeft(signal.Table) < 1 && _loot->GetDropTableResetsLeft(signal.Table) < 1) {
    _autoWin->SetInteractable(false);
  }
}

void QuestTile::AutoWin() {
  _view->AutoWin(_data);
}

void QuestTile::Battle() {
  _view->Battle(_data);
}

void QuestTile::Unlock() {
  // The id is enough, because the view adds the line that is active.
  _view->UnlockQuest(_data.Id).Forget();
}

void QuestTile::ViewRewards() {
  _view->ViewRewards(_data.Rewards);
}

void QuestContainer::Describe(Fields<QuestContainer>& f) {
  f("tiles", &QuestContainer::_tiles).Required();
}

void QuestContainer::SetData(QuestView& view, const std::vector<QuestTileData>& quests) {
  const auto scroll = GetComponent<engine::ScrollView>();
  // Done before the test for an empty list, so that an empty row does not keep the old position.
  scroll->SetHorizontalNormalizedPosition(0);
  FillRow(_tiles, quests, [&](QuestTile& tile, const QuestTileData& quest) { tile.SetData(view, quest); });
  if (quests.empty()) return;
  // The index comes from the quests but is used on the tiles, and at() throws when there is no
  // such tile, so the row has to be filled first.
  scroll->CenterOn(*_tiles.at(FocusOf(quests))->GetComponent<engine::RectTransform>());
}

// A later match replaces an earlier one. If three quests are open, open and locked, the result is
// 1; if the first was the previous battle, it is 0. An empty list also gives 0, so the caller has
// to test for that itself.
std::size_t QuestContainer::FocusOf(const std::vector<QuestTileData>& quests) {
  std::size_t lastOpen = 0;
  std::optional<std::size_t> fought;
  for (std::size_t i = 0; i < quests.size(); ++i) {
    if (quests[i].WasPreviousBattle) fought = i;
    if (!quests[i].Locked) lastOpen = i;
  }
  return fought.value_or(lastOpen);
}

void QuestContainer::SetData(QuestView& view, const QuestTileData& quest) {
  const auto scroll = GetComponent<engine::ScrollView>();
  const auto tile = std::ranges::find(_tiles, quest.Id, &QuestTile::Id);
  // A quest without a tile changes no tile and sends the row back to its start.
  if (tile == _tiles.end()) return scroll->SetHorizontalNormalizedPosition(0);
  (*tile)->SetData(view, quest);
  // Otherwise the position is left alone, so that an update does not move the row under the
  // player.
  if (quest.WasPreviousBattle) scroll->CenterOn(*(*tile)->GetComponent<engine::RectTransform>());
}

}  // namespace corvane::quests
