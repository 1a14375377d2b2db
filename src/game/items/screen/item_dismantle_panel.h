#pragma once

#include <vector>

#include "core/event.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/items/model/item_data.h"

namespace corvane::items {

class DismantleItem;

/// The hopper: a slot for every stack that it can hold, each with a card or empty.
class ItemDismantlePanel final : public engine::Component {
 public:
  static void Describe(Fields<ItemDismantlePanel>& f);

  void SetData(const std::vector<ItemData>& stacks);
  /// The cards stay gone until the next `SetData`.
  void DissolveActiveItems();

  Event<const ItemData&> OnItemSelected;

 private:
  void OnDisable() override;

  Ref<engine::ScrollView> _scroll;
  /// What the slots are copied from.
  Ref<DismantleItem> _slot;
  std::vector<Ref<DismantleItem>> _cards;
};

}  // namespace corvane::items
