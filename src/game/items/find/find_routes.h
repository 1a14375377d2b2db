/*
 * Declares the class that answers RoutesTo, which gives back a list of routes for one item. The
 * private Add methods each take one ItemLocation and the Routes list by reference, so they can
 * write into one shared result instead of returning lists to be joined. The item id is passed
 * along only for quests, and the dismantle callback only for dismantling. Collaborating services
 * are held by reference or through Lazy.
 */
#pragma once

#include "core/async.h"
#include "core/container.h"
#include "core/core_fwd.h"
#include "core/event.h"
#include "core/object.h"
#include "game/challenges/challenges_fwd.h"
#include "game/crafting/crafting_fwd.h"
#include "game/economy/economy_fwd.h"
#include "game/items/i_find_routes.h"
#include "game/items/model/item_location.h"
#include "game/items/model/quest_choice.h"
#include "game/quests/quests_fwd.h"

namespace corvane::items {

// The names alone are enough, since this header uses both types only as references.
class FindItemService;
class LootDropTableService;

/// Turns the places where an item is found into what the player can do about them right now. A service.
class FindRoutes final : public Object, public IFindRoutes {
 public:
  FindRoutes(FindItemService& index, crafting::ICraftingService& crafting, LootDropTableService& drops, SignalBus& bus,
             Lazy<economy::IShopController> shop, Lazy<quests::IQuestService> quests,
             Lazy<challenges::IChallengeController> challenges);

  Routes RoutesTo(const ItemData& item, Callback<void()> dismantle) override;

 private:
  void AddShop(const ItemLocation& location, Routes& routes);
  void AddQuests(const ItemLocation& location, int itemId, Routes& routes);
  void AddChallenges(const ItemLocation& location, Routes& routes);
  void AddDismantling(const ItemLocation& location, Callback<void()> dismantle, Routes& routes);
  void AddSources(const ItemLocation& location, Routes& routes);

  bool Drops(const quests::QuestData& quest, int itemId) const;
  FindRoute QuestRoute(const QuestChoice& choice);
  bool HasUsesOrResets(const std::string& table);
  Callback<void()> AskForAutoWins(std::string table, Callback<void(int)> win);
  void AcceptChallenge(CalendarChallengeLocation stage, const std::string& table);
  Async<> AutoWinChallenge(CalendarChallengeLocation stage, int count);

  // These four are plain references, so the objects behind them must outlive this one.
  FindItemService& _index;
  crafting::ICraftingService& _crafting;
  LootDropTableService& _drops;
  SignalBus& _bus;
  Lazy<economy::IShopController> _shop;
  Lazy<quests::IQuestService> _quests;
  Lazy<challenges::IChallengeController> _challenges;
};

}  // namespace corvane::items
