#pragma once

#include <optional>
#include <string>

#include "core/core_fwd.h"
#include "core/event.h"
#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/items/items_fwd.h"
#include "game/items/model/drop_counter.h"

namespace corvane::ui {

/// The uses left of one drop counter, with a button that offers a refill once they have run out:
///
///     <Include template="quests/loot_limit" id="energy" table="dailyChallenge"/>
class LootLimitPanel final : public engine::Component {
 public:
  static void Describe(Fields<LootLimitPanel>& f);

  void ChangeTable(items::EResetDropCounterTable table);
  void ChangeTable(std::string table);
  void Refresh();

  /// As of the last refresh.
  int RemainingLoot() const { return _remainingLoot; }
  int AutoWinMaximum() const { return _autoWinMaximum; }

  /// The counter has changed while the panel was shown.
  Event<> OnChange;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLimitRefreshed(const items::LootDropLimitRefreshedSignal& signal);
  void OnLootTablesUpdated(const std::string& table, const items::DropCounter& counter);
  void OnRefreshLootLimitButtonClicked();

  Ref<items::ILootDropTableService> _loot;
  Ref<SignalBus> _bus;
  Ref<engine::Image> _currency;
  Ref<engine::Label> _remaining;
  Ref<engine::Label> _emoji;
  Ref<engine::Label> _limit;
  Ref<engine::Button> _refill;
  engine::Sprite _questSprite;
  engine::Sprite _challengeSprite;
  /// The count's own colour, which it keeps while the counter is drained.
  std::optional<engine::Color> _drainedColor;
  std::string _table = "battle";
  int _remainingLoot = 0;
  int _autoWinMaximum = 0;
  bool _hideRefreshButton = false;

 public:
  using Services = engine::Injected<&LootLimitPanel::_loot, &LootLimitPanel::_bus>;
};

}  // namespace corvane::ui
