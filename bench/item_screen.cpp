/*
 * Opens the weapon screen of a running game and scrolls its list, with a small inventory and with
 * a large one. Each measurement starts its own game, grants the weapons through the backend, waits
 * until the client's inventory holds them, and only then opens the screen. Opening has a budget in
 * milliseconds; scrolling is judged by the ratio of the large inventory to the small.
 */
#include "core/container.h"
#include "engine/scene/context.h"
#include "engine/ui/recycling_list.h"
#include "figures.h"
#include "game/app/base_view.h"
#include "game/app/views/scene_view_controller.h"
#include "game/items/i_game_item_service.h"
#include "game/items/i_inventory_controller.h"
#include "running_game.h"

namespace corvane::bench {
namespace {

constexpr int ScrolledFrames = 200;
constexpr float ScrollStep = 10;

struct Cost {
  double Opening = 0;
  double ScrollingFrame = 0;
};

/// Every weapon at as many levels as it takes.
void GrantWeapons(RunningGame& game, int entries) {
  const Ref<Container> services = engine::ProjectContext::Current();
  JsonArray rewards;
  // The level rises once the whole catalogue has been gone through: 30 weapons and 50 entries
  // would give all 30 at level 1 and 20 of them at level 2.
  for (int level = 1; std::ssize(rewards) < entries; ++level) {
    for (const items::GSItem& item : services->Resolve<items::IGameItemService>()->GameItems()) {
      if (item.Category() != items::ItemCategory::Weapon || std::ssize(rewards) == entries) continue;
      rewards.push_back({{"type", "item"}, {"itemID", *item.ItemID}, {"itemCount", 1}, {"level", level}});
    }
  }
  game.RunOperation("grant", {{"rewards", std::move(rewards)}});
  const auto inventory = services->Resolve<items::IInventoryController>();
  // The grant happens at the backend, so the client has to load its inventory again before the new
  // weapons can show in it.
  inventory->Reload();
  game.RunUntil([&] { return std::ssize(inventory->Inventory().Items) >= entries; });
}

Cost Measure(int entries) {
  RunningGame game;
  game.RunUntilLounge();
  GrantWeapons(game, entries);
  const auto views = engine::ProjectContext::Current()->Resolve<app::SceneViewController>();
  const auto show = [&](app::States state) {
    views->ChangeView({state, items::ItemCategory::Weapon});
    game.RunUntil([&] { return views->CurrentView()->State == state && !views->CurrentView()->IsTransitioning; });
  };

  Cost cost{.Opening = ThreadMilliseconds([&] { show(app::States::Item); })};
  engine::ScrollView& list = views->CurrentView()->GetComponentInChildren<engine::RecyclingList>()->View();
  const auto scroll = [&] {
    for (int frame = 0; frame < ScrolledFrames; ++frame) {
      list.SetOffset(engine::Vertical, float(frame) * ScrollStep);
      game.RunFrame();
    }
  };
  // Each run goes from offset 0 to 1990 in 200 frames, so the median of the 5 runs is divided by
  // 200 to get one frame.
  cost.ScrollingFrame = MedianMilliseconds(scroll, 5) / ScrolledFrames;
  return cost;
}

}  // namespace

CORVANE_FIGURES(ItemScreen) {
  const Cost few = Measure(50);
  const Cost many = Measure(5000);
  Report("items.open_5000", many.Opening, "ms", 50);
  Report("items.scroll_5000_to_50", many.ScrollingFrame / few.ScrollingFrame, "x", 1.5);
}

}  // namespace corvane::bench
