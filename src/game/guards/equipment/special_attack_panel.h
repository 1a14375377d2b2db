#pragma once

#include <optional>
#include <vector>

#include "core/shared.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/data/data_fwd.h"
#include "game/items/items_fwd.h"
#include "game/items/model/item_data.h"

namespace corvane::guards {

/// The special attack that a guard brings, by name and description; hidden for a guard without one.
class SpecialAttackPanel final : public engine::Component {
 public:
  static void Describe(Fields<SpecialAttackPanel>& f);
  void Construct();
  /// Reads the synced attacks again; it runs whenever they change.
  void LoadSpecialAttacksCache();
  void SetSpecialAttack(const std::optional<items::ItemData>& item);

  bool HasLoadedAttacks() const { return _attacks.has_value(); }

 private:
  Ref<data::ICloudSyncController> _cloudSyncController;
  std::optional<std::vector<Shared<const items::SpecialAttacks>>> _attacks;
  Ref<engine::SceneObject> _guardSpecial;
  Ref<engine::LocalizedText> _attackName;
  Ref<engine::LocalizedText> _attackDesc;

 public:
  using Services = engine::Injected<&SpecialAttackPanel::_cloudSyncController>;
};

}  // namespace corvane::guards
