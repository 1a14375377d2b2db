/*
 * Lends guard models from a pool and takes them back, so that a model once built can be used
 * again. A request waits for the item service, fills the model table if it is still empty, then
 * lends a free instance of the item's model or builds one. CacheActive parks a guard under the
 * inactive _bus object, and having that parent is what marks a guard as free; no other record of
 * loans is kept. A destroyed guard leaves a null reference in its model's list until LiveGuards
 * sweeps it out.
 */
#include "game/guards/guard_loading_service.h"

#include <algorithm>

#include "core/codec.h"
#include "core/log.h"
#include "core/waits.h"
#include "engine/assets/resources.h"
#include "engine/scene/template.h"
#include "game/guards/hangar/guard_click_handler.h"
#include "game/items/i_game_item_service.h"

namespace corvane::guards {
namespace {

constexpr Logger PoolLog("GuardLoadingService : ");

std::vector<GuardTableRow> ReadGuardTable() {
  const std::string path = fmt::format("collections/{}.json", GuardTableRow::Collection);
  return FromJson<std::vector<GuardTableRow>>(ParseJson(engine::Resources::Read(path).value()).at("documents"));
}

}  // namespace

GuardLoadingService::GuardLoadingService(items::IGameItemService& gameItemService)
    : _gameItemService(gameItemService) {}

void GuardLoadingService::Initialize() {
  _bus = engine::SceneObject::Create("GuardLoadingService_Bus");
  // Parked guards are children of this object, so they outlast a change of scene together with it.
  _bus->KeepAcrossScenes();
  _bus->SetActive(false);
}

void GuardLoadingService::Dispose() {
  // Must run before the table is cleared: lent guards do not hang under _bus, so the instance
  // lists are the way to find them.
  Release(LiveGuards());
  _assets.clear();
  if (_bus) _bus->DestroyNow();
}

Async<> GuardLoadingService::InitializeAsync() {
  co_await WaitUntil([this] { return _gameItemService.IsInitialized(); });
  // Tested after the wait, not before, because several requests may be waiting at once. The first
  // to resume fills the table and the others find it filled; nothing suspends during the filling,
  // so none sees half of it.
  if (!_assets.empty()) co_return;
  for (const GuardTableRow& row : ReadGuardTable()) _assets[row.ModelID].Row = row;
}

Async<GuardLoadingService::Guard> GuardLoadingService::Get(items::GSItem item, Setup setup) {
  co_await InitializeAsync();
  co_return Lend(item, setup, true, {});
}

Async<GuardLoadingService::Guard> GuardLoadingService::Get(items::ItemData item, Setup setup) {
  co_await InitializeAsync();
  co_return Lend(_gameItemService.Complete(item).GameItemData, setup, true, {});
}

Async<std::vector<GuardLoadingService::Guard>> GuardLoadingService::Get(std::vector<items::GSItem> entries, Setup setup,
                                                                        bool busOnly) {
  std::vector<Guard> guards;
  if (!entries.empty()) co_await InitializeAsync();
  for (const items::GSItem& entry : entries) {
    // Passing the guards gathered so far keeps one instance from being lent twice in a call. With
    // three entries of one model and two of its guards parked, the first two entries reuse those
    // and the third gets a new one. An unknown model adds a null guard, so results keep the
    // positions of their entries.
    guards.push_back(Lend(entry, setup, busOnly, guards));
    if (!guards.back()) PoolLog.Error("Guard Not Found!");
  }
  co_return guards;
}

Async<std::vector<GuardLoadingService::Guard>> GuardLoadingService::Get(std::vector<items::ItemData> squad, Setup setup,
                                                                        bool busOnly) {
  if (!squad.empty()) co_await InitializeAsync();
  std::vector<items::GSItem> entries;
  entries.reserve(squad.size());
  for (const items::ItemData& item : squad) {
    // An item without a model id has to be looked up, which is why the wait above comes before
    // this loop and is not left to the overload called at the end.
    entries.push_back(item.GameItemData.ModelID.empty() ? _gameItemService.GetItem(item) : item.GameItemData);
  }
  co_return co_await Get(std::move(entries), setup, busOnly);
}

// With busOnly false, an instance still on show elsewhere may be taken from its borrower; with it
// true, only a parked one is reused. Returns null for a model that is not in the table.
GuardLoadingService::Guard GuardLoadingService::Lend(const items::GSItem& item, Setup setup, bool busOnly,
                                                     const std::vector<Guard>& taken) {
  const auto known = _assets.find(item.ModelID);
  if (known == _assets.end()) return {};
  Model& model = known->second;
  const auto free = std::ranges::find_if(model.Instances, [&](const Guard& guard) {
    return guard && std::ranges::find(taken, guard) == taken.end() && (!busOnly || IsParked(*guard));
  });
  const Guard guard = free == model.Instances.end() ? Create(model) : *free;

  // Going inactive ends the routines and the animation of a use that it is taken from.
  guard->GetGameObject().SetActive(false);
  guard->SetItem(item);
  guard->Cleanup(nullptr);
  guard->OnSpawned(setup);
  // A guard lent for equipping hands a tap to the hangar cell that it stands in.
  if (setup == Setup::Equipment) guard->GetGameObject().AddComponent<GuardClickHandler>();
  guard->GetGameObject().SetActive(true);
  return guard;
}

GuardLoadingService::Guard GuardLoadingService::Create(Model& model) {
  const Guard guard = engine::Instantiate<battle::IGuardObject>("guards/guard", _bus, {.Name = model.Row.ModelID});
  guard->Assemble(model.Row);
  // Listed from the start, though it is about to be lent, so that the calls that park or release
  // all guards reach it.
  model.Instances.push_back(guard);
  return guard;
}

bool GuardLoadingService::IsSameModel(int itemId, const items::GSItem& item) const {
  return _gameItemService.GetItem(itemId).ModelID == item.ModelID;
}

bool GuardLoadingService::IsParked(const battle::IGuardObject& guard) const {
  return _bus == guard.GetGameObject().GetParent();
}

// Returns a copy, so callers can park or destroy guards while they loop over it.
std::vector<GuardLoadingService::Guard> GuardLoadingService::LiveGuards() {
  std::vector<Guard> guards;
  for (auto& [id, model] : _assets) {
    std::erase_if(model.Instances, [](const Guard& guard) { return !guard; });
    guards.insert(guards.end(), model.Instances.begin(), model.Instances.end());
  }
  return guards;
}

void GuardLoadingService::CacheActive(const Guard& guard) {
  if (!guard) return;
  guard->GetGameObject().SetActive(false);
  guard->GetGameObject().SetParent(_bus);
}

void GuardLoadingService::CacheAllActive() {
  for (const Guard& guard : LiveGuards()) CacheActive(guard);
}

void GuardLoadingService::ClearAllCached() {
  for (const Guard& guard : LiveGuards()) {
    // One that is only hidden, as in a hangar cell beside the shown one, is still its borrower's.
    if (IsParked(*guard)) Release(guard);
  }
}

void GuardLoadingService::Release(const Guard& guard) {
  if (guard) guard->GetGameObject().DestroyNow();
}

void GuardLoadingService::Release(const std::vector<Guard>& guards) {
  for (const Guard& guard : guards) Release(guard);
}

}  // namespace corvane::guards
