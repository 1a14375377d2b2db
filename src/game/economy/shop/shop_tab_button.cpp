/*
 * Draws the button of one shop tab and adapts it as the tab is selected or runs out of products.
 * SetButton has to come first, as it stores the tab whose Spotlight and visibility the other two
 * methods read. The counter and the free tag receive the tab themselves and work out what they
 * show.
 */
#include "game/economy/shop/shop_tab_button.h"

#include "engine/scene/component_type.h"
#include "engine/text/localized_text.h"
#include "engine/ui/effects.h"
#include "engine/ui/image.h"
#include "game/economy/shop/shop_badges.h"
#include "game/ui/kelmar_button.h"

namespace corvane::economy {

CORVANE_COMPONENT(ShopTabButton);

void ShopTabButton::Describe(Fields<ShopTabButton>& f) {
  f("button", &ShopTabButton::_button).Required();
  f("emblem", &ShopTabButton::_icon).Required();
  f("title", &ShopTabButton::_title).Required();
  f("unseenProductsCounter", &ShopTabButton::_unseenProductsCounter).Required();
  f("shopTabFreeTag", &ShopTabButton::_shopTabFreeTag).Required();
  f("shineEffect", &ShopTabButton::_shineEffect).Required();
  f("activeStyle", &ShopTabButton::_activeStyle);
  f("highlightedStyle", &ShopTabButton::_highlightedStyle);
  f("eventStyle", &ShopTabButton::_eventStyle);
  f("eventHighlightedStyle", &ShopTabButton::_eventHighlightedStyle);
}

void ShopTabButton::SetButton(const ShopTab& tab, Callback<void()> onClick) {
  _tab = tab;
  Node().SetName(tab.StudioName);
  _shineEffect->SetEnabled(tab.Spotlight);
  _icon->SetSprite(tab.ShopTabSprite);
  _title->SetTerm(tab.ShopTabTitleTerm);
  _unseenProductsCounter->SetTab(tab);
  _shopTabFreeTag->SetTab(tab);
  // Adds to the handlers already there, so setting the same button twice would keep the earlier
  // callback too.
  _button->OnClick += std::move(onClick);
  // Gives the button its first style and shows the counter; it relies on _tab having been stored
  // above.
  SetHighlighted(false);
}

// Picks one of four styles: a spotlight tab uses the event pair, any other the plain pair. The
// counter of unseen products is hidden while the tab is highlighted.
void ShopTabButton::SetHighlighted(bool highlighted) {
  if (_tab.Spotlight) {
    _button->ChangeStyle(highlighted ? _eventHighlightedStyle : _eventStyle);
  } else {
    _button->ChangeStyle(highlighted ? _highlightedStyle : _activeStyle);
  }
  _unseenProductsCounter->SetActive(!highlighted);
}

// A static tab keeps its place and merely stops reacting when it has no products; any other tab
// disappears until it has some.
void ShopTabButton::SetHasProducts(bool hasProducts) {
  if (_tab.Visibility() == ShopTabVisibility::Static) {
    _button->SetInteractable(hasProducts);
  } else {
    SetActive(hasProducts);
  }
}

}  // namespace corvane::economy
