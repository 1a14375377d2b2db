#pragma once

#include <optional>
#include <vector>

#include "core/shared.h"
#include "engine/scene/component.h"
#include "game/items/model/reward.h"

namespace corvane::data {
class UiAssetService;
}
namespace corvane::engine {
class Image;
class Label;
}  // namespace corvane::engine

namespace corvane::challenges {

/// A reward's picture and amount, in the panels of the dailies screen.
class DailyRewardItem final : public engine::Component {
 public:
  static void Describe(Fields<DailyRewardItem>& f);
  void Construct(Ref<data::UiAssetService> assets) { _assets = std::move(assets); }

  /// Replaces `shown` with one under `parent` for each currency and item.
  static void ShowAll(const std::vector<Shared<items::Reward>>& rewards, engine::Parent parent,
                      std::vector<Ref<DailyRewardItem>>& shown);
  /// A new row under `parent` for one currency or item; none for another kind of reward.
  static Ref<DailyRewardItem> Add(const Shared<items::Reward>& reward, engine::Parent parent);

  /// The amount as shown.
  const std::string& AmountText() const;
  /// The currency that the row shows; none for an item.
  std::optional<items::Currencies> CurrencyType() const { return _currencyType; }

 private:
  Ref<data::UiAssetService> _assets;
  Ref<engine::Image> _iconImage;
  Ref<engine::Label> _amountText;
  std::optional<items::Currencies> _currencyType;
};

}  // namespace corvane::challenges
