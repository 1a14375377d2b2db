#pragma once

#include <optional>

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/crafting/model/shard_standing.h"
#include "game/data/data_fwd.h"
#include "game/items/items_fwd.h"
#include "game/ui/ui_fwd.h"

namespace corvane::guards {

/// The name and description of a guard's special attack. It hides for a guard that has none.
class GuardViewSpecialAttackPanel final : public engine::Component {
 public:
  static void Describe(Fields<GuardViewSpecialAttackPanel>& f);
  void SetData(const items::ItemData& guard);

 private:
  Ref<engine::LocalizedText> _header;
  Ref<engine::LocalizedText> _description;
};

/// A guard's name, stars, tags and bonuses. With enough shards it previews the next star.
class GuardViewInformationPanel final : public engine::Component {
 public:
  static void Describe(Fields<GuardViewInformationPanel>& f);

  void SetData(const items::ItemData& guard, const std::optional<crafting::ShardStanding>& shards);
  /// Also stops the stars.
  void Clear();

 private:
  Ref<items::IGameItemService> _catalogue;
  Ref<data::UiAssetService> _assets;
  Ref<engine::Label> _guardName;
  Ref<engine::Label> _guardTagsText;
  Ref<engine::SceneObject> _tagsDividerLine;
  Ref<ui::StarRatingMolecule> _stars;
  Ref<ui::StatsContainer> _statsContainer;

 public:
  using Services = engine::Injected<&GuardViewInformationPanel::_catalogue, &GuardViewInformationPanel::_assets>;
};

}  // namespace corvane::guards
