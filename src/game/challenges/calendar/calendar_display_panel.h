#pragma once

#include "core/shared.h"
#include "engine/animation/tween.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "game/items/items_fwd.h"
#include "game/items/model/reward.h"
#include "game/ui/ui_fwd.h"

namespace corvane::challenges {

/// The large preview of the calendar's selected reward: an item's stats, or the name and description of a material
/// or a currency.
class CalendarDisplayPanel final : public engine::Component {
 public:
  using Requires = engine::Components<engine::CanvasGroup>;

  static void Describe(Fields<CalendarDisplayPanel>& f);

  void DisplayReward(Shared<items::Reward> reward, bool showImmediately);

 private:
  void Populate();

  Ref<items::IGameItemService> _catalogue;
  Ref<ui::ItemPreview> _itemPreview;
  Ref<engine::SceneObject> _statsContainer;
  Ref<engine::Label> _infoName;
  Ref<engine::Label> _infoDescription;

  Shared<items::Reward> _reward;
  engine::Tween _fade;

 public:
  using Services = engine::Injected<&CalendarDisplayPanel::_catalogue>;
};

}  // namespace corvane::challenges
