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

void HangarArenaPlatform::Construct(Ref<GuardLoadingService> guardLoadingService) {
  _guardLoadingService = std::move(guardLoadingService);
}

Async<> HangarArenaPlatform::InitializeAsync(std::vector<int> guardIds, int guardToActivate) {
  co_await WaitWhile([this] { return _isInitializing; });
  _isInitializing = true;
  const ScopeExit done([this] { _isInitializing = false; });

  ForgetLostGuards();
  if (const Guard shown = std::exchange(_active, {})) shown->SetActive(false);
  guardIds.push_back(guardToActivate);
  for (const Guard& guard : _guards) {
    if (std::ranges::find(guardIds, guard->ItemData.ItemID) == guardIds.end()) _guardLoadingService->CacheActive(guard);
  }
  ForgetLostGuards();

  for (const int id : guardIds) {
    if (FindGuard(id)) continue;
    const Guard guard =
        co_await _guardLoadingService->Get(items::ItemData{.Id = id}, battle::GuardObject::Setup::Lounge);
    if (!guard) continue;
    guard->SetActive(false);
    guard->PlaceOn(_platform);
    _guards.push_back(guard);
  }

  _hangarController->SetToArenaState();
  SetActive(true);
  SwitchToGuard(guardToActivate);
}

void HangarArenaPlatform::SwitchToGuard(int itemId) {
  ForgetLostGuards();
  if (!_active || !_guardLoadingService->IsSameModel(itemId, _active->ItemData)) {
    if (_active) _active->SetActive(false);
    _active = FindGuard(itemId);
  }
  if (_active) _active->SetActive(true);
}

void HangarArenaPlatform::Disable() {
  SetActive(false);
  ReleaseGuards();
  _hangarController->SetToHangarState();
}

void HangarArenaPlatform::ReleaseGuards() {
  ForgetLostGuards();
  for (const Guard& guard : std::exchange(_guards, {})) _guardLoadingService->CacheActive(guard);
  _active.Reset();
}

HangarArenaPlatform::Guard HangarArenaPlatform::FindGuard(int itemId) const {
  const auto found =
      std::ranges::find_if(_guards, [itemId](const Guard& guard) { return guard && guard->ItemData.ItemID == itemId; });
  return found == _guards.end() ? Guard() : *found;
}

void HangarArenaPlatform::ForgetLostGuards() {
  // The pool may take a guard back, and lend it to another screen, without asking.
  const auto isLost = [this](const Guard& guard) { return !guard || !guard->Node().IsWithin(*_platform); };
  std::erase_if(_guards, isLost);
  if (isLost(_active)) _active.Reset();
}

}  // namespace corvane::guards
