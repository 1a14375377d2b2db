/*
 * Puts the guards of a recorded battle on the field and later returns them to the guard pool.
 * Loading places both squads, sends away guards that belong to neither, and then prepares a pool
 * of attack events for each shot the placed guards use. A unit that is not on the field keeps an
 * empty entry in its squad, so the record's unit indexes stay valid in GetGuardObject. The list of
 * available guards decides what is given back, whether singly through Dispose or together on
 * unload. A BattleField has to be present before the squads are placed.
 */
#include "game/battle/playback/battle_resource_handler.h"

#include <set>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "core/log.h"
#include "core/signal_bus.h"
#include "core/time.h"
#include "game/app/analytics/i_analytics_controller.h"
#include "game/battle/flow/formation/tile.h"
#include "game/battle/flow/model/battle_collections.h"
#include "game/battle/playback/attacks/timeline_controller.h"
#include "game/battle/playback/battle_field.h"
#include "game/battle/playback/battle_guard_click_receiver.h"
#include "game/battle/playback/battle_signals.h"
#include "game/data/assets/i_database_controller.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/guards/i_guard_loading_service.h"

namespace corvane::battle {
namespace {

using engine::SceneObject;

constexpr Logger ResourceLog("BattleResourceHandler: ");

/// Empty for a unit that stands nowhere. The slots run column by column, `rowCount` to a column.
Ref<SceneObject> SlotOf(const Shared<guards::Unit>& unit, const std::vector<Ref<SceneObject>>& slots, int rowCount) {
  if (!unit || !unit->Guard || !unit->IsPlaced()) return {};
  const guards::Location& location = unit->Locations.begin()->second;
  // With 3 rows, row 2 of column 1 is slot 2 + 1 * 3 = 5. An index outside the list throws,
  // whereas an unplaced unit is merely left out.
  const int index = location.Row + location.Column * rowCount;
  if (index < 0 || index >= std::ssize(slots)) {
    throw std::out_of_range(fmt::format("Row {}, column {} has no slot", location.Row, location.Column));
  }
  return slots[index];
}

// An id is looked up in the table of its type, so only type and id together name an effect.
std::optional<data::BattleEffectMeta> FindEffect(const data::IDatabaseController& database, EffectData shot) {
  switch (shot.Type) {
    case EffectType::Basic: return database.Lookup<data::BattleEffectBasicMeta>(shot.Id);
    case EffectType::Special: return database.Lookup<data::BattleEffectSpecialMeta>(shot.Id);
    case EffectType::Other: return database.Lookup<data::BattleEffectOtherMeta>(shot.Id);
  }
  return std::nullopt;
}

}  // namespace

BattleResourceHandler::BattleResourceHandler(guards::IGuardLoadingService& guardPool,
                                             data::IDatabaseController& database, data::ICloudSyncController& sync,
                                             SignalBus& signalBus, Lazy<app::IAnalyticsController> analytics)
    : _guardPool(guardPool),
      _database(database),
      _sync(sync),
      _signalBus(signalBus),
      _analytics(std::move(analytics)) {}

Async<> BattleResourceHandler::LoadBattleAsync(Shared<BattleData> data) {
  _loadStart = Time::UnscaledElapsed();
  _battleData = data;
  _analytics->SetBattleID(data->BattleID);
  const auto [attackerGrid, defenderGrid] = GetGrids(data->BattleSetUpData);
  _friendlySquad =
      co_await PlaceSquad(data->BattleSetUpData.AttackingSquad, TakingTeam::Friendly, attackerGrid->RowCount);
  _enemySquad = co_await PlaceSquad(data->BattleSetUpData.DefendingSquad, TakingTeam::Enemy, defenderGrid->RowCount);
  // Both squads must be complete by now: ClearBystanders gives back every guard that is in
  // neither, and LoadGuardAttacks gathers the shots from them.
  ClearBystanders();
  LoadGuardAttacks();

  _analytics->ReportBattleGuardsAssigned(
      fmt::format("FriendlySquad_{}__EnemySquad_{}", _friendlySquad.size(), _enemySquad.size()));
  _analytics->ReportBattleLogicLoaded(SecondsSinceLoad());
  _analytics->ReportBattleLoaded(SecondsSinceLoad());
}

std::pair<Shared<GridInfo>, Shared<GridInfo>> BattleResourceHandler::GetGrids(const BattleSetUpData& setUp) {
  const auto grids = _sync.QueryCacheWhere<GridsCache>([](const GridInfo& grid) { return grid._id.has_value(); });
  // Without at least one cached grid there would be nothing to fall back on for an unknown id.
  if (grids.empty()) throw std::out_of_range("There is no grid");
  const auto find = [&](int id) {
    const auto grid = std::ranges::find(grids, id, &GridInfo::GridID);
    return grid == grids.end() ? grids.front() : *grid;
  };
  return {find(setUp.AttackerGrid), find(setUp.DefenderGrid)};
}

Async<BattleResourceHandler::Squad> BattleResourceHandler::PlaceSquad(Shared<guards::Squad> squad, TakingTeam team,
                                                                      int rowCount) {
  // A copy of the list, so that it stays valid across the waits in the loop.
  const auto slots =
      team == TakingTeam::Friendly ? BattleField::Instance()->FriendlySlots : BattleField::Instance()->EnemySlots;
  Squad placed;
  std::vector<Ref<SceneObject>> taken;
  for (const Shared<guards::Unit>& unit : squad->Units) {
    const Ref<SceneObject> slot = SlotOf(unit, slots, rowCount);
    Ref<GuardObject> guard;
    // The first unit to get a guard on a slot keeps it, and a later unit with the same location is
    // left out.
    if (slot && !std::ranges::count(taken, slot)) guard = co_await TakeGuard(unit, slot);
    // Added even when empty, to keep positions equal to unit indexes: if unit 1 of three is
    // unplaced, the squad is guard, empty, guard, and index 2 still finds the third unit.
    placed.push_back(guard);
    if (!guard) {
      ResourceLog.Warning("Unit {} of team {} is not on the field", placed.size() - 1, std::to_underlying(team));
      continue;
    }
    // Marked only after a guard has arrived, so a slot whose unit got none remains open to a later
    // unit.
    taken.push_back(slot);
    guard->SetTeam(team);
    guard->LocationInt = static_cast<int>(std::ranges::find(slots, slot) - slots.begin());
    BattleGuardClickReceiver::Attach(*guard, unit, slot->GetComponent<Tile>(), team);
  }
  co_return placed;
}

// Reuses the guard already standing on the slot if it has the unit's model, and otherwise gets one
// from the pool. A replaced guard is in neither squad, so ClearBystanders removes it.
Async<Ref<GuardObject>> BattleResourceHandler::TakeGuard(Shared<guards::Unit> unit, Ref<SceneObject> slot) {
  const Ref<GuardObject> standing = slot->GetComponentInChildren<GuardObject>();
  if (!standing || !unit->Guard->Id || !_guardPool.IsSameModel(*unit->Guard->Id, standing->ItemData))
    co_return co_await GetGuardObjectAsync(unit, slot);

  standing->Cleanup(slot);
  standing->OnSpawned(GuardObject::Setup::Battle);
  // A guard that came through GetGuardObjectAsync is listed already; a second entry would return
  // it to the pool twice.
  if (!std::ranges::count(_availableGuardObjects, standing)) _availableGuardObjects.push_back(standing);
  co_return standing;
}

// A record need not match the formation that was on the grid before it.
void BattleResourceHandler::ClearBystanders() {
  for (const Ref<GuardObject>& guard : BattleField::Instance()->GetComponentsInChildren<GuardObject>()) {
    if (std::ranges::count(_friendlySquad, guard) || std::ranges::count(_enemySquad, guard)) continue;
    // Taken off the list as well, or CacheGuards would return it again.
    std::erase(_availableGuardObjects, guard);
    _guardPool.CacheActive(guard);
  }
}

// Gives an empty reference for a unit without a guard or id, or if the pool yields no GuardObject.
// Only a guard that did arrive is placed and listed for its return.
Async<Ref<GuardObject>> BattleResourceHandler::GetGuardObjectAsync(Shared<guards::Unit> unit, Ref<SceneObject> parent) {
  if (!unit->Guard || !unit->Guard->Id) co_return nullptr;
  const auto guard = (co_await _guardPool.Get(*unit->Guard, GuardObject::Setup::Battle)).As<GuardObject>();
  if (!guard) co_return nullptr;
  guard->PlaceOn(parent);
  _availableGuardObjects.push_back(guard);
  co_return guard;
}

Ref<GuardObject> BattleResourceHandler::GetGuardObject(int teamIndex, int unitIndex) const {
  // Any other team index gives an empty reference, which the playback relies on when a target
  // names no unit.
  if (teamIndex != BattleData::AttackingTeam && teamIndex != BattleData::DefendingTeam) return {};
  const Squad& squad = teamIndex == BattleData::AttackingTeam ? _friendlySquad : _enemySquad;
  return unitIndex >= 0 && unitIndex < std::ssize(squad) ? squad[unitIndex] : nullptr;
}

void BattleResourceHandler::LoadGuardAttacks() {
  // A set, so two guards with the same shot share one pool.
  std::set<EffectData> shots;
  for (const Squad* squad : {&_friendlySquad, &_enemySquad}) {
    for (const Ref<GuardObject>& guard : *squad) {
      if (!guard) continue;
      shots.insert({guard->StandardShotID, EffectType::Basic});
      for (const int id : guard->SpecialShotIDs) shots.insert({id, EffectType::Special});
    }
  }

  // Has to run before AddPool, because it creates the holder under which new events are
  // instantiated.
  DespawnEffects();
  // Pools are kept where they can be: with pools for shots A and B and a battle that needs B and
  // C, A is cleared, B stays and C is made below.
  std::erase_if(_pools, [&](const auto& entry) {
    if (shots.contains(entry.first)) return false;
    entry.second->Clear();
    return true;
  });
  for (const EffectData& shot : shots) {
    if (!_pools.contains(shot)) AddPool(shot);
  }
}

void BattleResourceHandler::AddPool(EffectData shot) {
  // The asset is looked up once, here, so a shot without one throws before any pool is stored. The
  // holder is read anew each time an event is made.
  const auto make = [this, source = GetEffectPrefab(shot)] {
    return engine::Instantiate<Timeline_PlayableEvent>(source, _inactiveObjectHolder, {.Active = false});
  };
  auto pool = MakeOwned<PlayableEventPool>();
  pool->SetMaker({this, make});
  pool->Reserve(1);
  _pools.emplace(shot, std::move(pool));
}

engine::Template BattleResourceHandler::GetEffectPrefab(EffectData shot) const {
  const auto entry = FindEffect(_database, shot);
  if (!entry) throw std::out_of_range(fmt::format("Shot {} has no attack asset", shot.Id));
  return entry->Asset;
}

Ref<Timeline_PlayableEvent> BattleResourceHandler::GetTimeline(EffectType type, int id, TimelineController& timeline) {
  // Throws for a shot that LoadGuardAttacks has not prepared.
  return _pools.at({id, type})->Spawn(timeline);
}

void BattleResourceHandler::Dispose(const Ref<GuardObject>& guard) {
  if (!guard) return;
  // Only a listed guard goes back, so a second call for the same one does nothing.
  if (std::erase(_availableGuardObjects, guard) > 0) _guardPool.CacheActive(guard);
  std::erase_if(_availableGuardObjects, [](const Ref<GuardObject>& taken) { return !taken; });
}

void BattleResourceHandler::CacheGuards() {
  // The list is emptied before the first guard is returned, so a Dispose call made meanwhile finds
  // nothing to return twice.
  for (const Ref<GuardObject>& guard : std::exchange(_availableGuardObjects, {})) _guardPool.CacheActive(guard);
  _friendlySquad.clear();
  _enemySquad.clear();
}

void BattleResourceHandler::DespawnEffects() {
  // Made on first use and kept across scenes, as the pools that put their events under it outlast
  // a battle.
  if (!_inactiveObjectHolder) {
    _inactiveObjectHolder = SceneObject::Create("BattleEffects");
    _inactiveObjectHolder->KeepAcrossScenes();
    _inactiveObjectHolder->SetActive(false);
  }
  _signalBus.Fire(ParticleDespawnSignal{_inactiveObjectHolder});
}

void BattleResourceHandler::UnloadBattle() {
  // Sent first, while the guards and effects are still in place for those who listen.
  _signalBus.Fire(BattleUnloadingSignal{});
  DespawnEffects();
  CacheGuards();
}

float BattleResourceHandler::SecondsSinceLoad() const {
  // Unscaled time keeps pauses and playback speed out of the figure. It counts from the start of
  // loading, so the unload report includes the load itself.
  return static_cast<float>(Time::UnscaledElapsed() - _loadStart);
}

void BattleResourceHandler::ReportUnloadedForAnalytics() {
  _analytics->ReportBattleUnloaded(SecondsSinceLoad());
}

void BattleResourceHandler::GetGridInfo(int mapId, Callback<void(Shared<GridInfo>)> callback) {
  if (!callback) return;
  callback(_sync.QueryCache<GridsCache>([&](const GridInfo& grid) { return grid.GridID == mapId; }));
}

}  // namespace corvane::battle
