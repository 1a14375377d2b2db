/*
 * Turns an item into the rows of the find panel, each with buttons that lead to a place where it
 * can be obtained. RoutesTo settles which id to look for, asks the index for its location and lets
 * one method for each kind of place append rows, then moves the locked ones to the end. The index
 * may be older than the shop, quests and challenges, so its entries are checked against their
 * present state. Button callbacks run later, when tapped, and therefore hold copies of what they
 * need.
 */
#include "game/items/find/find_routes.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/log.h"
#include "core/signal_bus.h"
#include "core/text.h"
#include "core/time.h"
#include "engine/text/localization.h"
#include "game/app/view_signals.h"
#include "game/challenges/i_challenge_controller.h"
#include "game/crafting/i_crafting_service.h"
#include "game/economy/model/shop_view_load_params.h"
#include "game/economy/shop/i_shop_controller.h"
#include "game/items/find/find_item_service.h"
#include "game/items/loot_drop_table_service.h"
#include "game/items/model/item_view_on_load_params.h"
#include "game/items/refresh_drop_limit_popup_signal.h"
#include "game/quests/screens/auto_win_popup_signal.h"
#include "game/quests/service/i_quest_service.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::items {
namespace {

using app::ChangeViewSignal;
using app::States;
using engine::Localize;

constexpr const char* ViewTerm = "Interface/QuestLines/ViewButton";
constexpr const char* AutoWinTerm = "Interface/AutoWin/Header";
constexpr const char* BattleTerm = "Common/Button/Battle";
// The same threshold holds for quests and for challenge stages.
constexpr int StarsForAutoWin = 3;
constexpr Logger FindLog("FindPanel: ");

// Links a source table from the index to the argument of the source screen and to the text and
// look of its row.
struct SourceKind {
  int TableId;
  int Kind;
  const char* Term;
  FindPanelObjectType Type;
};

// AddSources skips a table that is not listed here, so a new one needs an entry. Table 20, for
// example, opens the source screen with kind 3.
constexpr std::array SourceKinds{
    SourceKind{1, 1, "Interface/FindPanel/CommonSource", FindPanelObjectType::SourceCommon},
    SourceKind{10, 2, "Interface/FindPanel/UnusualSource", FindPanelObjectType::SourceUnusual},
    SourceKind{20, 3, "Interface/FindPanel/RareSource", FindPanelObjectType::SourceRare}};

/// A quest's first battle.
struct QuestBattle {
  int ChallengeId;
  int RequirementIndex;
};

// Requirements of another kind, or without a challenge id, are passed over, but the index still
// counts them: if the second requirement is the first battle, it is 1. The quest service is given
// that index along with the challenge id.
std::optional<QuestBattle> BattleOf(const quests::QuestData& quest) {
  for (int i = 0; i < std::ssize(quest.Requirements); ++i) {
    const auto challenge = quest.Requirements[i].As<quests::ChallengeRequirementData>();
    if (challenge && challenge->ChallengeId) return QuestBattle{*challenge->ChallengeId, i};
  }
  return {};
}

// Without a quest the amount is empty, and trimming removes a space that this leaves at either end
// of the title.
std::string TitleOf(const QuestChoice& choice) {
  const std::string position = choice.Quest ? std::to_string(choice.Position) : std::string();
  return std::string(
      Trim(Localize(fmt::format("Quests/QuestLine/{}/Title", choice.Location.Line), {{"AMOUNT", position}})));
}

}  // namespace

FindRoutes::FindRoutes(FindItemService& index, crafting::ICraftingService& crafting, LootDropTableService& drops,
                       SignalBus& bus, Lazy<economy::IShopController> shop, Lazy<quests::IQuestService> quests,
                       Lazy<challenges::IChallengeController> challenges)
    : _index(index),
      _crafting(crafting),
      _drops(drops),
      _bus(bus),
      _shop(std::move(shop)),
      _quests(std::move(quests)),
      _challenges(std::move(challenges)) {}

FindRoutes::Routes FindRoutes::RoutesTo(const ItemData& item, Callback<void()> dismantle) {
  std::optional<int> itemId = item.Id;
  // A pilot or guard is obtained through its shard, so the search goes on with the shard's id.
  // Only a single shard will do: with none or with several there is no id, and the result is
  // empty.
  if (item.GameItemData.IsPilotOrGuard()) {
    const std::vector<int> shards = _crafting.GetShardsId(item);
    if (shards.size() > 1) FindLog.Error("Multiple shards found for pilot or guard!!");
    itemId = shards.size() == 1 ? std::optional(shards.front()) : std::nullopt;
  }
  if (!itemId) return {};
  const auto location = _index.Find(*itemId);
  // This is also the answer while the index is still being built, so an empty result need not be
  // final.
  if (!location) {
    FindLog.Info("Item location not found!");
    return {};
  }

  Routes routes;
  AddShop(*location, routes);
  AddQuests(*location, *itemId, routes);
  AddChallenges(*location, routes);
  AddDismantling(*location, std::move(dismantle), routes);
  AddSources(*location, routes);
  // False sorts before true, so usable rows come first. The sort is stable and keeps the order of
  // the calls above within each group: shop, locked quest, challenge becomes shop, challenge,
  // locked quest.
  std::stable_sort(routes.begin(), routes.end(),
                   [](const FindRoute& a, const FindRoute& b) { return a.IsLocked < b.IsLocked; });
  return routes;
}

void FindRoutes::AddShop(const ItemLocation& location, Routes& routes) {
  const auto& products = _shop->AllGSProducts();
  for (const int productId : location.ShopProducts) {
    const auto found = std::ranges::find(products, productId, &economy::BackendProduct::ProductID);
    // The index was built earlier, so a product that it names may no longer be in the shop's list.
    if (found == products.end()) {
      FindLog.Error("Product {} not found from ShopController!", productId);
      continue;
    }
    const Shared<economy::BackendProduct>& product = *found;
    if (!product->PurchaseCount) FindLog.Error("Product {} has no PurchaseCount!", productId);
    // The count is tested for null before it is read. A product that is not visible now, has no
    // count or has none left gets no row.
    if (!product->IsVisible(Time::Now()) || !product->PurchaseCount || product->PurchaseCount->CurrentCount <= 0)
      continue;
    // The capture copies the shared pointer although `product` is a reference, so the product
    // stays alive until the tap even if the shop replaces its list.
    const auto view = [this, product] {
      _bus.Fire(ChangeViewSignal{States::Shop, economy::ShopViewLoadParams{product}});
    };
    routes.push_back({.Type = FindPanelObjectType::Store,
                      .Header = Localize(product->LocaTerm_Name()),
                      .Options = {{ViewTerm, true, {this, view}}}});
  }
}

void FindRoutes::AddQuests(const ItemLocation& location, int itemId, Routes& routes) {
  if (location.QuestLines.empty()) return;
  for (const QuestChoice& choice : ChooseQuests(location.QuestLines, _quests->AllQuestLineDifficulties())) {
    // A line or quest that cannot be found is shown once per title among the rows that cannot be used.
    const bool isOffered =
        choice.Quest ? Drops(*choice.Quest, itemId) : std::ranges::none_of(routes, [&](const auto& row) {
          // Only locked rows are compared, so a shop row or a usable quest with the same title
          // does not hold this one back.
          return row.IsLocked && row.Header == TitleOf(choice);
        });
    if (isOffered) routes.push_back(QuestRoute(choice));
  }
}

// First-time rewards count only until the quest is complete. An item found in them alone therefore
// loses its quest row after completion, while one among the regular rewards keeps it.
bool FindRoutes::Drops(const quests::QuestData& quest, int itemId) const {
  const QuestRewardsCollection rewards = _drops.GetQuestLootTableItems(quest);
  return (!quest.IsComplete && HoldsItem(rewards.First, itemId)) || HoldsItem(rewards.All, itemId);
}

FindRoute FindRoutes::QuestRoute(const QuestChoice& choice) {
  // A copy, because the callbacks below outlive the choice that it comes from.
  const quests::QuestLineLocation at = choice.Location;
  // The row starts with both buttons disabled and without callbacks, and is returned like that if
  // the quest is locked or has no battle. A complete quest counts as unlocked even when it is no
  // longer open.
  FindRoute route{.Type = ContractTypeOf(at.Difficulty),
                  .Header = TitleOf(choice),
                  .Options = {{AutoWinTerm, false}, {choice.Line ? BattleTerm : ViewTerm, false}},
                  .Stars = choice.Quest ? choice.Quest->StarsAwarded : 0,
                  .IsLocked = !choice.Quest || !(choice.Quest->IsOpen || choice.Quest->IsComplete),
                  .FollowedTable = EResetDropCounterTable::battle};
  // A missing quest makes the row locked, so the quest is dereferenced only when there is one.
  const auto battle = route.IsLocked ? std::nullopt : BattleOf(*choice.Quest);
  if (!battle) return route;

  const auto win = [this, at, battle](int count) {
    _quests->AutoWin(battle->ChallengeId, at.Line, at.Quest, battle->RequirementIndex, count, at.Difficulty).Forget();
  };
  const auto fight = [this, at, battle] {
    _quests->InitiateChallenge(battle->ChallengeId, at.Line, at.Quest, battle->RequirementIndex, at.Difficulty)
        .Forget();
  };
  const std::string table = TableName(EResetDropCounterTable::battle);
  // Winning automatically needs three stars and a use or reset left; with two stars the button
  // shows but is disabled. The battle stays available even when the drop table is used up.
  route.Options = {
      {AutoWinTerm, route.Stars >= StarsForAutoWin && HasUsesOrResets(table), AskForAutoWins(table, {this, win})},
      {BattleTerm, true, {this, fight}}};
  return route;
}

void FindRoutes::AddChallenges(const ItemLocation& location, Routes& routes) {
  const auto& cards = _challenges->Data();
  for (const CalendarChallengeLocation& at : location.CalendarChallengeLocations) {
    // The index is as old as the session, so the card may have moved to another day, or be gone with its stage.
    const auto card = std::ranges::find(cards, at.CalendarId, [](const auto& each) { return int(each->CalendarId); });
    const auto found = card != cards.end() ? (*card)->GetStage(at.Stage) : nullptr;
    if (!found) continue;

    std::string name = Localize((*card)->NameTerm);
    // A card without a title still gets a row, named by its challenge id.
    if (name.empty()) {
      FindLog.Info("Cannot find title for challenge {}", at.ChallengeId);
      name = fmt::format("Challenge {}", at.ChallengeId);
    }
    // Rows are kept apart by their header. A challenge row's header names its stage too, so only another row of this
    // very title holds this one back.
    if (std::ranges::count(routes, name, &FindRoute::Header) > 0) continue;

    const challenges::ChallengeStageCardData& stage = *found;
    const std::string& table = (*card)->table;
    // Here the battle also needs a use or reset left, unlike a quest's battle, and the stage must
    // be unlocked.
    const bool canPlay = HasUsesOrResets(table);
    const auto win = [this, at](int count) { AutoWinChallenge(at, count).Forget(); };
    // Stages count from zero in the data and from one on the screen, so stage 0 reads as 1.
    routes.push_back(
        {.Type = FindPanelObjectType::Challenge,
         .Header = Localize("Interface/CalendarChallenges/FindPanel",
                            {{"AMOUNT", std::to_string(stage.Stage + 1)}, {"NAME", std::move(name)}}),
         .Options = {{AutoWinTerm, canPlay && stage.Stars >= StarsForAutoWin, AskForAutoWins(table, {this, win})},
                     {BattleTerm,
                      canPlay && stage.Unlocked,
                      {this, [this, at, table] { AcceptChallenge(at, table); }}}},
         .Stars = stage.Stars,
         .FollowedTable = EResetDropCounterTable::dailyChallenge});
  }
}

void FindRoutes::AddDismantling(const ItemLocation& location, Callback<void()> dismantle, Routes& routes) {
  if (location.ItemsDismantled.empty()) return;
  // A caller that passes no callback of its own gets one that opens the item screen for
  // dismantling.
  if (!dismantle) dismantle = {this, [this] { _bus.Fire(ChangeViewSignal{States::Item, GotoOptions::Dismantle}); }};
  FindRoute route{.Type = FindPanelObjectType::Dismantle,
                  .Header = Localize("Common/Button/Dismantle"),
                  .Options = {{ViewTerm, true, dismantle}}};
  for (const auto& [category, stars] : location.ItemsDismantled) {
    // The index lists pairs of category and stars, but the row shows categories only. The pairs A
    // 1, A 2 and B 1 give A and B, in the order of their first appearance.
    if (std::ranges::count(route.DismantleCategories, category) == 0) route.DismantleCategories.push_back(category);
  }
  routes.push_back(std::move(route));
}

void FindRoutes::AddSources(const ItemLocation& location, Routes& routes) {
  for (const int tableId : location.SourceTables) {
    const auto source = std::ranges::find(SourceKinds, tableId, &SourceKind::TableId);
    if (source == SourceKinds.end()) continue;
    const auto view = [this, kind = source->Kind] { _bus.Fire(ChangeViewSignal{States::Source, kind}); };
    routes.push_back(
        {source->Type, Localize("Common/Source"), Localize(source->Term), {{ViewTerm, true, {this, view}}}});
  }
}

// A table with no uses but one reset still counts, as the player can refill it.
bool FindRoutes::HasUsesOrResets(const std::string& table) {
  return _drops.GetDropTableUsesLeft(table) > 0 || _drops.GetDropTableResetsLeft(table) > 0;
}

// The tap only opens the popup; `win` runs when the popup answers with a count. Zero or less
// starts nothing.
Callback<void()> FindRoutes::AskForAutoWins(std::string table, Callback<void(int)> win) {
  const Callback<void(int)> onInput{this, [win](int count) {
                                      if (count > 0) win(count);
                                    }};
  return {this, [this, table, onInput] { _bus.Fire(quests::AutoWinPopupSignal{table, onInput}); }};
}

void FindRoutes::AcceptChallenge(CalendarChallengeLocation stage, const std::string& table) {
  const Callback<void()> accept{
      this, [this, stage] { _challenges->AcceptChallenge(stage.ChallengeId, stage.CalendarId, stage.Stage).Forget(); }};
  // The player is asked only when a refill would help. With 0 uses and 2 resets the question comes
  // up; with uses left, or with 0 uses and 0 resets, the challenge starts at once.
  if (_drops.GetDropTableUsesLeft(table) != 0 || _drops.GetDropTableResetsLeft(table) < 1) return accept();

  // The steps are built from last to first: the question leads to the refill popup, and that to
  // the challenge, which does not start if the refill was not made.
  const Callback<void(bool)> onRefill{this, [accept](bool refilled) {
                                        if (refilled) accept();
                                      }};
  // `table` is a reference, but the capture copies the string, which is needed because the popup
  // answers after this method has returned.
  const auto refill = [this, table, onRefill] { _bus.Fire(RefreshDropLimitPopupSignal{table, onRefill}); };
  _bus.Fire(ui::NoticePopupSignal::Confirm({}, "Notices/questLootNoDropConfirm", {this, refill}, accept));
}

// The stage is taken by value because the coroutine goes on after its caller has returned. The
// change is announced only after the wait, so that a listener does not read the state from before
// the wins.
Async<> FindRoutes::AutoWinChallenge(CalendarChallengeLocation stage, int count) {
  co_await _challenges->AutoWin(stage.ChallengeId, stage.CalendarId, stage.Stage, count);
  OnChanged();
}

}  // namespace corvane::items
