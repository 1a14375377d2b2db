/*
 * Shows one guard at a time on the arena's platform, with guards borrowed from the loading service
 * and handed back through CacheActive. InitializeAsync returns the guards that are no longer
 * wanted, awaits the one to show, and leaves the other ids in a queue that a routine works off.
 * SwitchToGuard changes which held guard is active, and Disable gives them all back before the
 * hangar's cells return.
 */
#include "game/guards/hangar/hangar_arena_platform.h"

#include <algorithm>

#include "core/scope_exit.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "game/guards/guard_loading_service.h"
#include "game/guards/hangar/hangar_controller.h"

namespace corvane::guards {

CORVANE_COMPONENT(HangarArenaPlatform);

void HangarArenaPlatform::Describe(Fields<HangarArenaPlatform>& f) {
  f("hangar", &HangarArenaPlatform::_hangarController).Required();
  f("platform", &HangarArenaPlatform::_platform).Required();
}

Async<> HangarArenaPlatform::InitializeAsync(std::vector<int> guardIds, int guardToActivate) {
  // A second call waits here for the first to end, since both would otherwise change the held
  // guards and the queue across their waits.
  co_await WaitWhile([this] { return _isInitializing; });
  _isInitializing = true;
  // Clears the flag on every way out, a failure included; if it stayed set, later calls would wait
  // forever.
  const ScopeExit done([this] { _isInitializing = false; });

  _holding.Stop();
  _waiting.clear();
  ForgetLostGuards();
  if (const Guard shown = std::exchange(_active, {})) shown->GetGameObject().SetActive(false);
  // Keeps the guard to show from being returned below when the list omits it. With 5 and 7 held, a
  // call for {7, 9} showing 9 returns 5, keeps 7 and builds 9, and nothing is left to wait. The
  // doubled 9 does no harm, as ids already held or queued are skipped.
  guardIds.push_back(guardToActivate);
  for (const Guard& guard : _guards) {
    if (std::ranges::find(guardIds, guard->Item().ItemID) == guardIds.end()) _guardLoadingService->CacheActive(guard);
  }
  ForgetLostGuards();

  // Building every opponent's guard at once would stall the screen's first frame, so only the one to show is built
  // now, and the others one a frame from then on.
  co_await Hold(guardToActivate);
  _hangarController->SetToArenaState();
  SetActive(true);
  SwitchToGuard(guardToActivate);
  for (const int id : guardIds) {
    if (!FindGuard(id) && std::ranges::find(_waiting, id) == _waiting.end()) _waiting.push_back(id);
  }
  if (!_waiting.empty()) _holding = StartRoutine(HoldOneByOne());
}

void HangarArenaPlatform::SwitchToGuard(int itemId) {
  ForgetLostGuards();
  // When the model is the same, the active guard stays, so its item id can differ from the one
  // asked for.
  if (!_active || !_guardLoadingService->IsSameModel(itemId, _active->Item())) {
    if (_active) _active->GetGameObject().SetActive(false);
    // One that is still waiting its turn is built at once.
    if (!FindGuard(itemId) && std::erase(_waiting, itemId) > 0) Hold(itemId).Forget();
    _active = FindGuard(itemId);
  }
  if (_active) _active->GetGameObject().SetActive(true);
}

Async<> HangarArenaPlatform::Hold(int itemId) {
  if (FindGuard(itemId)) co_return;
  const Guard guard =
      co_await _guardLoadingService->Get(items::ItemData{.Id = itemId}, battle::IGuardObject::Setup::Lounge);
  // Without a guard nothing is recorded, so the id still counts as not held.
  if (!guard) co_return;
  // Stays hidden until SwitchToGuard picks it, or it would stand on the platform together with the
  // active one.
  guard->GetGameObject().SetActive(false);
  guard->PlaceOn(_platform);
  _guards.push_back(guard);
}

Routine HangarArenaPlatform::HoldOneByOne() {
  while (!_waiting.empty()) {
    co_await NextFrame();
    // SwitchToGuard may have taken the last id during the frame's wait.
    if (_waiting.empty()) break;
    const int id = _waiting.front();
    // The id leaves the queue before the build starts, so SwitchToGuard does not start a second
    // build for it.
    _waiting.erase(_waiting.begin());
    co_await Hold(id);
  }
}

void HangarArenaPlatform::Disable() {
  SetActive(false);
  ReleaseGuards();
  _hangarController->SetToHangarState();
}

void HangarArenaPlatform::ReleaseGuards() {
  _holding.Stop();
  _waiting.clear();
  ForgetLostGuards();
  for (const Guard& guard : std::exchange(_guards, {})) _guardLoadingService->CacheActive(guard);
  _active.Reset();
}

HangarArenaPlatform::Guard HangarArenaPlatform::FindGuard(int itemId) const {
  const auto found =
      std::ranges::find_if(_guards, [itemId](const Guard& guard) { return guard && guard->Item().ItemID == itemId; });
  return found == _guards.end() ? Guard() : *found;
}

void HangarArenaPlatform::ForgetLostGuards() {
  // The pool may take a guard back, and lend it to another screen, without asking.
  const auto isLost = [this](const Guard& guard) { return !guard || !guard->GetGameObject().IsWithin(*_platform); };
  std::erase_if(_guards, isLost);
  if (isLost(_active)) _active.Reset();
}

}  // namespace corvane::guards
