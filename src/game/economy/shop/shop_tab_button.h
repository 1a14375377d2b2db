#pragma once

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/economy/shop/i_shop_controller.h"
#include "game/ui/button_style.h"
#include "game/ui/ui_fwd.h"

namespace corvane::economy {

class ShopTabFreeTag;
class UnseenTabProductsCounter;

/// One tab of the shop screen, which owns it.
class ShopTabButton final : public engine::Component {
 public:
  static void Describe(Fields<ShopTabButton>& f);

  const ShopTab& Tab() const { return _tab; }
  void SetButton(const ShopTab& tab, Callback<void()> onClick);
  void SetHighlighted(bool highlighted);
  /// Without products a static tab is greyed, and any other is hidden.
  void SetHasProducts(bool hasProducts);

 private:
  ShopTab _tab;
  Ref<ui::KelmarButton> _button;
  Ref<engine::Image> _icon;
  Ref<engine::LocalizedText> _title;
  Ref<UnseenTabProductsCounter> _unseenProductsCounter;
  Ref<ShopTabFreeTag> _shopTabFreeTag;
  Ref<engine::ShineEffect> _shineEffect;
  ui::ButtonStyle _activeStyle;
  ui::ButtonStyle _highlightedStyle;
  ui::ButtonStyle _eventStyle;
  ui::ButtonStyle _eventHighlightedStyle;
};

}  // namespace corvane::economy
