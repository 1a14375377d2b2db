#pragma once

#include <optional>
#include <vector>

#include "core/async.h"
#include "core/shared.h"
#include "engine/engine_fwd.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/data/data_fwd.h"
#include "game/items/model/reward.h"

namespace corvane::challenges {

/// A reward's picture and amount, in the panels of the dailies screen.
class DailyRewardItem final : public engine::Component {
 public:
  static void Describe(Fields<DailyRewardItem>& f);

  /// Whether the reward has a row: a currency or an item.
  static bool HasRow(const Shared<items::Reward>& reward);
  /// The icon that the reward's row waits for: that of a currency a daily pays in, else none at once.
  static Async<engine::Sprite> IconOf(const Shared<items::Reward>& reward, data::UiAssetService& assets);
  /// A new row under `parent` for one currency or item, with the icon that `IconOf` gave.
  static Ref<DailyRewardItem> Add(const Shared<items::Reward>& reward, engine::Parent parent, engine::Sprite icon);

  /// The amount as shown.
  const std::string& AmountText() const;
  /// The currency that the row shows; none for an item.
  std::optional<items::Currencies> CurrencyType() const { return _currencyType; }

 private:
  Ref<engine::Image> _iconImage;
  Ref<engine::Label> _amountText;
  std::optional<items::Currencies> _currencyType;
};

}  // namespace corvane::challenges
