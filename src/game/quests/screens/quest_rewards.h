#pragma once

#include <vector>

#include "core/core_fwd.h"
#include "core/shared.h"
#include "engine/scene/component.h"
#include "game/items/model/reward.h"
#include "game/ui/ui_fwd.h"

namespace corvane::quests {

class QuestView;

/// One reward on the quest screen; a tap tells more about an item.
class QuestRewardCard final : public engine::Component {
 public:
  static void Describe(Fields<QuestRewardCard>& f);

  /// Without a reward the card hides.
  void Initialize(QuestView& view, Shared<items::Reward> reward);
  /// The same, and then the card rates an item of equipment or a material by its stars and names anything else.
  void InitializeWithRating(QuestView& view, Shared<items::Reward> reward);

 private:
  void Select();

  Ref<QuestView> _view;
  Shared<items::Reward> _reward;
  Ref<ui::ItemPreview> _preview;
};

/// Lists rewards over the quest screen. It is a step of the header, not a popup of the queue.
class AllRewardsPopup final : public engine::Component {
 public:
  static void Describe(Fields<AllRewardsPopup>& f);

  void Show(QuestView& view, const std::vector<Shared<items::Reward>>& rewards);
  void Hide() { SetActive(false); }

 private:
  void Backstep();

  Ref<SignalBus> _bus;
  /// The first is the template's, and the others are its copies.
  std::vector<Ref<QuestRewardCard>> _cards;

 public:
  using Services = engine::Injected<&AllRewardsPopup::_bus>;
};

}  // namespace corvane::quests
