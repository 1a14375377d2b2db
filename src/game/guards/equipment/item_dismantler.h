#pragma once

#include <optional>

#include "core/async.h"
#include "core/core_fwd.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/backend/backend_fwd.h"
#include "game/backend/model/gs_error.h"
#include "game/crafting/crafting_fwd.h"
#include "game/items/items_fwd.h"
#include "game/items/popups/i_item_info_pane.h"
#include "game/ui/ui_fwd.h"

namespace corvane::guards {

class ISquadController;

/// The dismantling tab of the item information popup: the player picks how many pieces of a stack to dismantle, sees
/// what they are likely to yield, and holds the button to confirm. A fitted piece is dismantled alone.
class ItemDismantler final : public engine::Component, public items::IItemInfoPane {
 public:
  static void Describe(Fields<ItemDismantler>& f);
  void Construct();

  /// Guards, pilots, materials and shards are not dismantled here.
  void SetItem(const items::ItemData& item) override;
  void AddItem();
  void SubtractItem();
  void Dismantle();
  /// The error notice of a dismantle that did not happen, with one Ok button.
  void OnDismantleFailed(backend::GSError error);

  int Count() const { return _count; }
  int Available() const { return _available; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SetCount(float value);
  void UpdateLabels();
  Async<> DismantleAsync();

  Ref<crafting::IDismantlingService> _dismantling;
  Ref<items::IInventoryController> _inventory;
  Ref<ISquadController> _squads;
  Ref<backend::ITransactionController> _transactions;
  Ref<SignalBus> _bus;

  Ref<engine::Slider> _slider;
  Ref<engine::Label> _amount;
  Ref<ui::OutcomePanel> _outcome;
  Ref<ui::HoldToConfirm> _confirm;

  std::optional<items::ItemData> _item;
  int _count = 1;
  int _available = 1;

 public:
  using Services = engine::Injected<&ItemDismantler::_dismantling, &ItemDismantler::_inventory,
                                    &ItemDismantler::_squads, &ItemDismantler::_transactions, &ItemDismantler::_bus>;
};

}  // namespace corvane::guards
