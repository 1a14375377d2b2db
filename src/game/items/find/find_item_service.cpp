/*
 * Builds a map from item ids to the places where the items can be obtained, and answers lookups
 * from it. InitializeAsync waits for the sources, has CopySources gather them and indexes that
 * copy on a worker. Find gives nothing until this is done.
 */
#include "game/items/find/find_item_service.h"

#include <algorithm>

#include "core/log.h"
#include "core/waits.h"
#include "core/workers.h"
#include "game/challenges/calendar/i_calendar_controller.h"
#include "game/challenges/i_challenge_controller.h"
#include "game/data/model/data_collections.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/economy/model/economy_collections.h"
#include "game/economy/shop/i_shop_controller.h"
#include "game/items/i_game_item_service.h"
#include "game/items/model/item_collections.h"
#include "game/quests/model/quest_collections.h"

namespace corvane::items {
namespace {

constexpr Logger FindLog("FindItemService: ");

}  // namespace

bool AreSourcesSettled(std::initializer_list<const app::IGSInitialize*> sources) {
  return std::ranges::none_of(sources, &app::IGSInitialize::IsInitializing);
}

FindItemService::FindItemService(IGameItemService& catalogue, data::ICloudSyncController& sync,
                                 Lazy<economy::IShopController> shop, Lazy<challenges::IChallengeController> challenges,
                                 Lazy<challenges::ICalendarController> calendar)
    : _catalogue(catalogue),
      _sync(sync),
      _shop(std::move(shop)),
      _challenges(std::move(challenges)),
      _calendar(std::move(calendar)) {}

Async<bool> FindItemService::InitializeAsync() {
  // The exchange sets the flag and reads its former value in one go, so a call during a running
  // build returns false and leaves that build alone.
  if (std::exchange(_isInitializing, true)) co_return false;
  // The catalogue and the sync must have started successfully, as the index is made from their
  // data; the other three need only have stopped starting.
  co_await WaitUntil([this] {
    return _catalogue.IsInitialized() && _sync.IsInitialized() &&
           AreSourcesSettled({&*_shop, &*_challenges, &*_calendar});
  });
  // The sources are copied while the lambda is created, before the worker runs, so the worker
  // itself calls none of the services.
  _index = co_await RunOnWorker([sources = CopySources()] { return IndexItemLocations(sources); });
  if (_index.empty()) FindLog.Error("Something went wrong, no item locations found after {} attempts", 0);
  _isInitialized = true;
  _isInitializing = false;
  co_return true;
}

std::optional<ItemLocation> FindItemService::Find(int itemId) {
  if (!_isInitialized || _isInitializing) return {};
  // An index that came out empty still counts as initialized. Each lookup then tries to build it
  // again, on the caller's thread, until it has entries.
  if (_index.empty()) _index = IndexItemLocations(CopySources());
  const auto found = _index.find(itemId);
  return found == _index.end() ? std::nullopt : std::optional(found->second);
}

ItemLocationSources FindItemService::CopySources() {
  ItemLocationSources sources{.LootTables = _sync.QueryAll<LootTablesCache>(),
                              .Sources = _sync.QueryAll<economy::SourceDetailsCache>(),
                              .Quests = _sync.QueryAll<quests::QuestsCache>(),
                              .QuestLines = _sync.QueryAll<quests::QuestLineSyncedCache>(),
                              .DropLists = _sync.QueryAll<data::DismantleDropListCache>(),
                              .DismantleRules = _sync.QueryAll<data::DismantleDetailsCache>()};
  for (const GSItem& item : _catalogue.GameItems()) {
    const bool isIndexed = item.Category() == ItemCategory::Shard || item.Category() == ItemCategory::Materials;
    // These ids are the ones to look for; an item without an id is left out.
    if (isIndexed && item.ItemID) sources.ItemIds.push_back(*item.ItemID);
  }
  sources.CalendarDays = _calendar->CurrentMonth().DateRewards;
  for (const auto& product : _shop->AllGSProducts()) sources.Products.push_back(*product);
  for (const auto& card : _challenges->Data()) {
    // Cards that are not open at this moment stay out of the index.
    if (card->state != challenges::ChallengeCardData::EState::Open) continue;
    for (const auto& stage : card->Stages) {
      // The calendar id and the stage number are what FindRoutes later uses to find the card and
      // its stage again.
      sources.Stages.push_back(
          {{static_cast<int>(card->CalendarId), static_cast<int>(stage->ChallengeId), stage->Stage}, stage->Rewards});
    }
  }
  return sources;
}

}  // namespace corvane::items
