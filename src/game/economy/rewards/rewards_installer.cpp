/*
 * Registers the rewards feature with the container: the asset service, the factory, template
 * factory and card pool that supply reward widgets, and three popups. Install lives in an unnamed
 * namespace, so the registration at the end of the file is what makes it reachable. The string
 * given with a binding is the template's key, so renaming a template means changing its key here
 * too.
 */
#include "game/app/installers.h"
#include "game/backend/account/i_character_controller.h"
#include "game/crafting/i_crafting_service.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/economy/rewards/potential_rewards_list_popup.h"
#include "game/economy/rewards/reward_asset_service.h"
#include "game/items/i_game_item_service.h"
#include "game/items/i_inventory_controller.h"
#include "game/ui/molecules/reward_element.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/rewards/leveling_popup.h"
#include "game/ui/rewards/reward_content_card.h"
#include "game/ui/rewards/reward_entry.h"
#include "game/ui/rewards/reward_popup.h"

namespace corvane::economy {

namespace {

void Install(Container& container, const app::InstallPlaces& places) {
  container.Bind<RewardAssetService>().As<IRewardAssetService>().NonLazy();
  container.Bind<ui::RewardElement::Factory>();
  engine::BindTemplateFactory<ui::RewardEntry::Factory>(container, "rewards/entry");
  // The pool gets its parent, places.Root, and its starting size when it is bound.
  engine::BindTemplatePool<ui::SmallRewardCardPool>(container, "rewards/card", places.Root,
                                                    ui::SmallRewardCardPool::InitialSize);
  ui::BindPopup<ui::RewardPopup>(container, "rewards/reward_popup");
  ui::BindPopup<ui::LevelingPopup>(container, "rewards/leveling_popup");
  ui::BindPopup<PotentialRewardsListPopup>(container, "rewards/potential_rewards_popup");
}

}  // namespace

CORVANE_INSTALLER(Rewards, Install);

}  // namespace corvane::economy
