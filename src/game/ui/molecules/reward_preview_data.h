#pragma once

#include "core/callback.h"
#include "engine/render/sprite.h"
#include "game/data/assets/item_quality_asset_references.h"
#include "game/items/model/item_data.h"
#include "game/items/model/reward.h"

namespace corvane::ui {

/// All that one card shows of a reward. Made by `economy::IRewardAssetService::GetData`, and known as
/// `ItemPreview::Data`.
struct RewardPreviewData {
  /// The reward as an inventory entry; for a shard, the player's guard or pilot with the reward's count.
  items::ItemData Current;
  items::ItemCategory Category = items::ItemCategory::Default;
  /// The catalogue entry of the rewarded id.
  items::GSItem Original;
  std::string Level;
  int Amount = 0;
  int StarRating = 0;
  engine::Sprite ItemIcon;
  data::QualityAssets ItemQuality;
  bool IsItem = false;
  bool IsCurrency = false;
  /// Follows the language.
  Callback<std::string()> LocalizedCurrencyName;
  Shared<items::Reward> Reward;
};

}  // namespace corvane::ui
