/*
 * Feeds a badge with the number of collectible quests, in one line or in all of them, and checks
 * it again when quests are updated or a line is set. Where the layout has a border, notifications
 * also make it light up if the battle table has uses left.
 */
#include "game/quests/screens/quest_counters.h"

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "game/items/i_loot_drop_table_service.h"
#include "game/quests/service/i_quest_service.h"

namespace corvane::quests {

CORVANE_COMPONENT(CompletedQuestsCounter);

void CompletedQuestsCounter::Describe(Fields<CompletedQuestsCounter>& f) {
  f.Base<NotificationCounter>();
  f("shinyBorder", &CompletedQuestsCounter::_shinyBorder);
}

void CompletedQuestsCounter::Construct() {
  // CheckLootDrops() uses the border without a test, so it is attached only when there is one.
  if (_shinyBorder) OnHasNotifications += {this, &CompletedQuestsCounter::CheckLootDrops};
}

int CompletedQuestsCounter::Value() const {
  return _questLineId ? _quests->GetCollectibleQuestsFromQuestLine(*_questLineId) : _quests->TotalCollectibleQuests();
}

void CompletedQuestsCounter::SetQuestLineId(int questLineId) {
  // Set before the check, because Value() reads it.
  _questLineId = questLineId;
  CheckValues();
}

void CompletedQuestsCounter::OnInitialize() {
  Bus().Subscribe<QuestUpdatedSignal>({this, &CompletedQuestsCounter::CheckValues});
}

void CompletedQuestsCounter::CheckLootDrops() {
  if (_loot->GetDropTableUsesLeft(items::TableName(items::EResetDropCounterTable::battle)) > 0) {
    _shinyBorder->SetActive(true);
  }
}

}  // namespace corvane::quests
