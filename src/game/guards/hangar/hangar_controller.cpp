/*
 * Fills the hangar with cells and the guards that stand in them, and switches between those cells
 * and the arena's platform. Initialize clears the old cells, makes new ones and furnishes them one
 * after another; a later signal furnishes the signature unit's cell again. Guards are borrowed
 * from the loading service and go back to it before their cell is destroyed or refilled.
 */
#include "game/guards/hangar/hangar_controller.h"

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_manager.h"
#include "game/app/scene_indices.h"
#include "game/backend/account/account_notices.h"
#include "game/guards/guard_loading_service.h"
#include "game/guards/hangar/hangar_arena_platform.h"
#include "game/guards/hangar/hangar_signals.h"
#include "game/guards/i_squad_controller.h"

namespace corvane::guards {

CORVANE_COMPONENT(HangarController);

Ref<HangarController> HangarController::Current() {
  const Ref<engine::Scene> scene = engine::Scenes().Find(app::SceneIndex::Hangar);
  return scene ? scene->FindComponent<HangarController>() : nullptr;
}

void HangarController::Describe(Fields<HangarController>& f) {
  f("cells", &HangarController::_hangarCellsParent).Required();
  f("arenaPlatform", &HangarController::_arenaPlatform).Required();
  f("needsRestart", &HangarController::_needsRestart);
}

void HangarController::OnEnable() {
  _signalBus->Subscribe<UpdateHangarGuardsSignal>({this, &HangarController::OnUpdateHangarGuards});
}

void HangarController::OnDisable() {
  _signalBus->UnsubscribeAll(*this);
}

void HangarController::Populate(Callback<void()> onPopulated) {
  Initialize({_squadController->Squad()->SignatureUnit()}, std::move(onPopulated)).Forget();
}

Async<> HangarController::Initialize(std::vector<Shared<Unit>> units, Callback<void()> completion) {
  ClearCells();
  // Populate passes a null when there is no signature unit. Dropping nulls first also keeps units
  // and cells at matching positions.
  std::erase(units, nullptr);
  if (units.empty()) _hangarCells.push_back(_hangarCellFactory->Create(_hangarCellsParent, 0));
  const int signature = _squadController->Squad()->SignatureUnitIndex.value_or(0);
  for (const Shared<Unit>& unit : units) {
    _hangarCells.push_back(_hangarCellFactory->Create(_hangarCellsParent, unit->Index));
    // Compares the unit's own index, not its list position: for units with indices 0 and 2 and
    // signature 2, the second cell shows.
    _hangarCells.back()->SetActive(unit->Index == signature);
  }
  co_await UpdateGuardGameObjects(std::move(units));
  // A scene that this client can no longer show properly sends the player to fetch the new one.
  if (_needsRestart) _signalBus->Fire(backend::AccountNotices::ClientOutOfDate());
  completion();
}

void HangarController::Cleanup() {
  ClearCells();
  _arenaPlatform->ReleaseGuards();
}

void HangarController::ClearCells() {
  for (const Ref<HangarCell>& cell : std::exchange(_hangarCells, {})) {
    // The guard has to leave the pedestal first, or it would be destroyed along with the cell.
    _guardFactory->CacheActive(cell->Guard());
    cell->Node().DestroyNow();
  }
}

Async<> HangarController::UpdateGuardGameObjects(std::vector<Shared<Unit>> units) {
  // Stops at the shorter list, so cells beyond the given units keep their guards.
  for (std::size_t i = 0; i < units.size() && i < _hangarCells.size(); ++i) {
    co_await Furnish(_hangarCells[i], units[i] ? units[i]->Guard : std::nullopt);
  }
  SetToHangarState();
}

Async<> HangarController::Furnish(Ref<HangarCell> cell, Unit::Slot item) {
  // A negative id counts as an empty slot.
  if (item && item->IdOrNone() < 0) item.reset();
  // The same item needs no new guard, but only while its model still stands in the cell; if the
  // pool took it back, it is fetched again.
  if (item && cell->Guard() && cell->ItemData() && cell->ItemData()->Id == item->Id) co_return;

  _guardFactory->CacheActive(cell->Guard());
  Ref<battle::IGuardObject> guard;
  if (item) guard = co_await _guardFactory->Get(*item, battle::IGuardObject::Setup::Equipment);
  // The cell may have been destroyed during the wait, and the guard that was fetched for it must
  // then go back.
  if (!cell) {
    _guardFactory->CacheActive(guard);
    co_return;
  }
  // Another update may have come first during the wait.
  _guardFactory->CacheActive(cell->Guard());
  cell->ChangeGuardGameObject(guard, item);
}

void HangarController::OnUpdateHangarGuards() {
  // The list holds one unit, so only the first cell is updated.
  UpdateGuardGameObjects({_squadController->Squad()->SignatureUnit()}).Forget();
}

void HangarController::AssignPositionedHangarCells(int index) {
  if (_hangarCells.empty()) return;
  for (const Ref<HangarCell>& cell : _hangarCells) cell->Hide();
  if (index < 0) return;
  // With two cells, index 5 ends up at the first cell, and the cells' parent is switched on as
  // well.
  if (index >= std::ssize(_hangarCells)) {
    _hangarCellsParent->SetActive(true);
    index = 0;
  }
  _hangarCells[static_cast<std::size_t>(index)]->Show();
}

Ref<engine::SceneObject> HangarController::GuardOf(const items::ItemData& guard) const {
  for (const Ref<HangarCell>& cell : _hangarCells) {
    if (!cell->ItemData() || cell->ItemData()->Id != guard.Id) continue;
    const Ref<battle::IGuardObject> model = cell->Guard();
    if (!model) return nullptr;
    return model->GetGameObject();
  }
  return nullptr;
}

Ref<IArenaPlatform> HangarController::ArenaPlatform() const {
  return _arenaPlatform;
}

void HangarController::SetToArenaState() {
  _hangarCellsParent->SetActive(false);
}

void HangarController::SetToHangarState() {
  _hangarCellsParent->SetActive(true);
  _guardFactory->ClearAllCached();
}

}  // namespace corvane::guards
