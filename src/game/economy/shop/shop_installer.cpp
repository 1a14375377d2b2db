/*
 * Registers the shop's services, popups and view with the container.
 */
#include "core/container.h"
#include "game/app/installers.h"
#include "game/backend/account/i_character_controller.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/economy/shop/lounge_promotions.h"
#include "game/economy/shop/shop_controller.h"
#include "game/economy/shop/shop_promotional_popup.h"
#include "game/economy/shop/shop_redirect_popup.h"
#include "game/ui/popups/popup_manager.h"

namespace corvane::economy {
namespace {

void Install(Container& container, const app::InstallPlaces&) {
  // Bound as the interface, which is what the product tile and the promotional popup have
  // injected; they do not depend on the class itself.
  container.Bind<ShopController>().As<IShopController>();
  container.Bind<LoungePromotions>().As<app::ILoungePopup>();
  // Each popup type is paired with the path given beside it.
  ui::BindPopup<ShopPromotionalPopup>(container, "shop/promotion_popup");
  ui::BindPopup<ShopRedirectPopup>(container, "shop/redirect_popup");
  app::BindLocalView(container, app::States::Shop, "shop/shop_view");
}

}  // namespace

CORVANE_INSTALLER(Shop, Install);

}  // namespace corvane::economy
