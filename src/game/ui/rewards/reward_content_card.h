#pragma once

#include "core/core_fwd.h"
#include "engine/scene/bindings.h"
#include "game/items/model/reward.h"

namespace corvane::ui {
class ItemPreview;
}

namespace corvane::ui {

/// A small card of one reward; a tap on an item opens its short information.
///
///     <Include template="rewards/card" id="card" size="88"/>
class RewardContentCard final : public engine::Component {
 public:
  static void Describe(Fields<RewardContentCard>& f);

  void Initialize(Shared<items::Reward> reward);
  const Shared<items::Reward>& Reward() const { return _reward; }
  ui::ItemPreview& Preview() const { return *_itemPreview; }
  void OnClicked();

 private:
  Ref<SignalBus> _bus;
  Ref<ui::ItemPreview> _itemPreview;
  Shared<items::Reward> _reward;

 public:
  using Services = engine::Injected<&RewardContentCard::_bus>;
};

/// The cards that every `RewardContentPreview` shares, made in advance. A service.
class SmallRewardCardPool final : public engine::ComponentPool<RewardContentCard> {
 public:
  static constexpr std::size_t InitialSize = 30;
};

}  // namespace corvane::ui
