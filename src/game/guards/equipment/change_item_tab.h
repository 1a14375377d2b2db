#pragma once

#include "core/core_fwd.h"
#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "game/items/item_signals.h"

namespace corvane::guards {

/// A tab of the equipment screen's inventory: a tap opens its category, and it stands out while that is open.
class ChangeItemTab final : public engine::Component {
 public:
  static void Describe(Fields<ChangeItemTab>& f);
  void Construct();

  void OnButtonClicked();

 private:
  void OnItemCategoryChanged(const items::ItemCategoryChangeSignal& signal);

  Ref<SignalBus> _bus;
  items::ItemCategory _itemCategory = items::ItemCategory::Default;
  Ref<engine::Graphic> _image;
  engine::Color _active;
  engine::Color _inactive;

 public:
  using Services = engine::Injected<&ChangeItemTab::_bus>;
};

}  // namespace corvane::guards
