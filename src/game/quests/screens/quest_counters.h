#pragma once

#include <optional>

#include "game/items/items_fwd.h"
#include "game/ui/notification_counter.h"

namespace corvane::quests {

class IQuestService;

/// The badge of the quests that are complete and wait to be collected: in one line, or without an id in all of them.
class CompletedQuestsCounter final : public ui::NotificationCounter {
 public:
  static void Describe(Fields<CompletedQuestsCounter>& f);
  void Construct();

  int Value() const override;
  void SetQuestLineId(int questLineId);

 private:
  void OnInitialize() override;
  void CheckLootDrops();

  Ref<IQuestService> _quests;
  Ref<items::ILootDropTableService> _loot;
  /// Lights up, for good, once battles have drops to give.
  Ref<engine::SceneObject> _shinyBorder;
  std::optional<int> _questLineId;

 public:
  using Services = engine::Injected<&CompletedQuestsCounter::_quests, &CompletedQuestsCounter::_loot>;
};

}  // namespace corvane::quests
