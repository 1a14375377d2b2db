#pragma once

#include <utility>

#include "core/async.h"
#include "core/dependency.h"
#include "core/shared.h"
#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/backend/backend_fwd.h"
#include "game/data/data_fwd.h"
#include "game/items/model/reward.h"

namespace corvane::ui {
class TooltipDisplayer;
}

namespace corvane::ui {

/// An icon and an amount in a line, or what the player has against what is needed. Inject a `RewardElement::Factory`,
/// or include "rewards/element" and call `Show`.
class RewardElement final : public engine::Component {
 public:
  struct Data {
    engine::Sprite IconSprite;
    std::int64_t Amount = 0;
    /// What the player has; `Amount` then shows as the cost.
    std::optional<std::int64_t> TotalAmount;
    std::optional<bool> IsDeficient;
  };

  /// A service. The elements belong to their parent. The character is reached only for a wallet's totals, so that a
  /// container without an account can show elements too.
  class Factory final : public Object {
   public:
    Factory(data::UiAssetService& assets, Lazy<backend::ICharacterController> character)
        : _assets(assets), _character(std::move(character)) {}

    Ref<RewardElement> Create(const Data& data, engine::Parent parent);
    /// One for each item, and for each currency that a wallet shows; all at once, and the icons follow.
    std::vector<Ref<RewardElement>> Create(const std::vector<Shared<items::Reward>>& rewards, engine::Parent parent,
                                           bool showTotalCurrency = false);

   private:
    data::UiAssetService& _assets;
    Lazy<backend::ICharacterController> _character;
  };

  static void Describe(Fields<RewardElement>& f);

  void Show(const Data& data);
  /// The latest load wins.
  void SetIcon(Async<engine::Sprite> icon);
  void SetCount(std::int64_t amount, bool deficient);
  void SetTotalAmount(std::int64_t cost, std::int64_t total);
  void SetDeficiency(bool deficient);
  bool PlayerIsDeficient() const { return _playerIsDeficient; }
  /// A translated text; a blank one turns the tooltip off.
  void SetTooltip(const std::string& text);
  void SetGainColor();
  void UseBlueHue();

 private:
  Ref<engine::Image> _currencyImage;
  Ref<engine::Label> _currencyAmountLabel;
  Ref<engine::SceneObject> _separator;
  Ref<engine::Label> _costAmountLabel;
  Ref<TooltipDisplayer> _tooltipDisplayer;
  engine::Color _lessColor;
  engine::Color _normalColor;
  engine::Color _moreColor;
  engine::Color _gainColor;
  std::int64_t _currentAmount = 0;
  bool _playerIsDeficient = false;
};

}  // namespace corvane::ui
