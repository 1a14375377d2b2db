#pragma once

#include <optional>

#include "core/event.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/backend/backend_fwd.h"
#include "game/crafting/model/shard_standing.h"
#include "game/items/model/costs_data.h"
#include "game/ui/ui_fwd.h"

namespace corvane::guards {

/// A guard's shards, with the one button that fits them: unlock, upgrade or find.
class GuardViewShardPanel final : public engine::Component {
 public:
  static void Describe(Fields<GuardViewShardPanel>& f);

  /// Without a standing it shows nothing.
  void SetData(const std::optional<crafting::ShardStanding>& shards);

  /// The button was tapped, and the player can pay.
  Event<items::TransactionRequestPermission> OnUnlock;
  Event<items::TransactionRequestPermission> OnUpgrade;

 private:
  void OnGuardUnlockButtonClick();
  void OnGuardUpgradeButtonClick();

  Ref<backend::ITransactionController> _transactions;
  Ref<ui::ShardPanelMolecule> _shardPanelMolecule;
  Ref<engine::SceneObject> _findButton;
  Ref<engine::SceneObject> _unlockButton;
  Ref<ui::KelmarButton> _upgradeButton;
  Ref<engine::Label> _price;
  Ref<engine::SceneObject> _creditsIcon;
  Ref<engine::SceneObject> _sparksIcon;
  items::CostsData _costsData;

 public:
  using Services = engine::Injected<&GuardViewShardPanel::_transactions>;
};

}  // namespace corvane::guards
