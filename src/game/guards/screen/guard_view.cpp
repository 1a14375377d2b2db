/*
 * Runs the screen for one guard: its details, shards, equipment slots, find panel, unlock and
 * upgrade. The unit shown is the squad's signature unit, so opening the screen changes that
 * selection; for a locked guard the former one is stashed and put back at the next load or on
 * disposal. Equipment changes redraw the screen, except during an upgrade, which OnUpgradeEnded
 * finishes. A timed effect raises a blocker and holds back the tutorial's loaded report. Leaving
 * submits the squad if it was modified.
 */
#include "game/guards/screen/guard_view.h"

#include "core/log.h"
#include "core/scope_exit.h"
#include "core/signal_bus.h"
#include "core/waits.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/crafting/i_crafting_service.h"
#include "game/guards/hangar/hangar_controller.h"
#include "game/guards/i_equipment_controller.h"
#include "game/guards/i_squad_controller.h"
#include "game/guards/screen/guard_view_buttons.h"
#include "game/guards/screen/guard_view_information_panel.h"
#include "game/guards/screen/guard_view_shard_panel.h"
#include "game/guards/screen/signature_unit.h"
#include "game/items/i_inventory_controller.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/animation/fadeable_panel.h"
#include "game/ui/blocker_signal.h"
#include "game/ui/feedback/kelmar_feedback.h"
#include "game/ui/find/find_panel.h"
#include "game/ui/header/header_signals.h"
#include "game/ui/molecules/total_power_stats_panel.h"

namespace corvane::guards {
namespace {

using ui::BlockerSignal;
using ui::BlockerSource;
using ui::BlockerStatus;

constexpr const char* BlockerCaller = "GuardView";
constexpr Logger GuardLog("GuardView: ");
constexpr float FindPanelSeconds = 0.1f;
constexpr double EffectSeconds = 3;
/// The tutorial's second unit, for when no guard is waiting for a pilot.
constexpr int TutorialUnit = 1;

// From 6 stars the sound is heavy, for 4 and 5 medium, and below that light.
const char* UpgradeSound(int stars) {
  constexpr int MediumFrom = 4;
  constexpr int HeavyFrom = 6;
  return stars >= HeavyFrom ? "upgrade_heavy" : stars >= MediumFrom ? "upgrade_medium" : "upgrade_light";
}

GuardViewOnLoadParams ParamsOf(const app::ViewData& data) {
  // The pointer form of any_cast gives null on another type instead of throwing, so the full
  // parameters and a bare unit can be tried in turn.
  if (const auto* params = std::any_cast<GuardViewOnLoadParams>(&data)) return *params;
  if (const auto* unit = std::any_cast<Shared<Unit>>(&data)) return {*unit};
  return {};
}

// Also matches if the right guard's id is in the left one's upgrade tree, so a guard can be found
// again under a new id. The test is not symmetric: the squad's unit goes on the left, the wanted
// one on the right.
bool IsSameGuard(const Unit& left, const Unit& right) {
  return left.Guard && right.Guard &&
         (left.Guard->Id == right.Guard->Id || left.Guard->GameItemData.UpgradeTree.contains(right.Guard->IdOrNone()));
}

}  // namespace

CORVANE_COMPONENT(GuardView);

void GuardView::Describe(Fields<GuardView>& f) {
  f.Base<BaseView>();
  f("information", &GuardView::_informationPanel).Required();
  f("specialAttack", &GuardView::_specialAttackPanel).Required();
  f("shardPanel", &GuardView::_shardPanel).Required();
  f("totalPower", &GuardView::_statsPanel).Required();
  f("findPanelContainer", &GuardView::_findPanelContainer).Required();
  f("autoEquip", &GuardView::_autoEquipButton).Required();
  f("notReady", &GuardView::_unitNotReadyBanner).Required();
  f("slotRow", &GuardView::_buttonsContainer).Required();
  f("squad", &GuardView::_squadButton).Required();
  f("slots", &GuardView::_itemButtons).Required();
  f("upgradeFeedback", &GuardView::_upgradeFeedback).Required();
  f("celebration", &GuardView::_celebration).Required();
  f("fadeables", &GuardView::_unlockAndUpgradeFadeables);
  f.Operation("ToggleShowFindPanel", &GuardView::ToggleShowFindPanel);
}

void GuardView::Initialize() {
  BaseView::Initialize();
  _equipment->Reload();
  // Every change of the inventory is reported here too, so this also follows the shards.
  _equipment->OnEquipmentChange += {this, &GuardView::OnEquipmentChange};
  _shardPanel->OnUnlock += {this, &GuardView::UnlockGuard};
  _shardPanel->OnUpgrade += {this, &GuardView::UpgradeGuard};
  _upgradeFeedback->FindGuard = {this, &GuardView::ShownGuard};
}

void GuardView::OnLoad(const app::ViewData& data) {
  const GuardViewOnLoadParams params = ParamsOf(data);
  // An earlier stash goes back first; otherwise the locked guard's position would be taken for the
  // former selection, and the real one would be lost.
  ReturnStashedUnit();
  const int former = _squads->Squad()->SignatureUnitIndex.value_or(0);
  const Shared<Unit> formerUnit = CurrentUnit();
  SelectUnit(PositionToShow(params.Unit));
  const Shared<Unit> unit = CurrentUnit();
  if (!unit->HasUnlockedGuard()) {
    // The guard id is kept along with the position, so that the return can tell whether another
    // unit stands there by then.
    _stashedUnitIndex = former;
    _stashedUnitGuardId = formerUnit && formerUnit->Guard ? formerUnit->Guard->Id : std::nullopt;
  }

  _isShown = true;
  SetFindPanelShown(false, 0);
  SetGuardInformation();
  // Started before the fade in, so that OnShown can find the celebration under way and hold back
  // its report.
  if (params.PlayUnlockSequence) PlayGuardEffect().Forget();

  // The step back loads this screen again with the same unit and find panel choice, but with false
  // for the unlock sequence, so the effect does not play twice.
  const app::ChangeViewSignal back{app::States::Guard, GuardViewOnLoadParams{unit, false, params.ShowFindPanel}};
  Bus().Fire(ui::HeaderBackstepSignal{"Equipment/Name/" + unit->Guard->GameItemData.NameID,
                                      {this, [this, back] { Bus().Fire(back); }}});
  FadeIn({this, [this, showFindPanel = params.ShowFindPanel] { OnShown(showFindPanel); }});
}

void GuardView::OnShown(bool showFindPanel) {
  if (_isCelebrating) {
    // PlayGuardEffect sends the report once the effect is over.
    _isLoadReportPending = true;
  } else {
    ReportLoaded();
  }
  // A stashed position means that the guard was locked on load, and only then does the find panel
  // open by itself.
  if (showFindPanel && _stashedUnitIndex) SetFindPanelShown(true, FindPanelSeconds);
}

void GuardView::OnDispose() {
  _findPanel->Get()->HideIn(*_findPanelContainer);
  // Cleared before the stashed unit returns, so that an equipment change reported meanwhile does
  // not redraw a closing screen.
  _isShown = false;
  _isLoadReportPending = false;
  ReturnStashedUnit();
  // Comes after the return of the stash, so the squad is submitted with the former selection and
  // not with the locked guard's.
  if (_squads->IsSquadModified()) StoreSquad();
  _informationPanel->Clear();
  _shardPanel->SetData({});
  _statsPanel->Clear();
}

Shared<Unit> GuardView::CurrentUnit() const {
  return _squads->Squad()->SignatureUnit();
}

// A wanted unit comes first, then the signature position. In the tutorial, with no unit wanted, it
// is the first unlocked guard without a pilot, or position 1 if there is none.
int GuardView::PositionToShow(const Shared<Unit>& wanted) const {
  const Shared<Squad> squad = _squads->Squad();
  const auto positionOf = [&](auto matches, int otherwise) {
    const auto found = std::ranges::find_if(squad->Units, matches);
    return found == squad->Units.end() ? otherwise : static_cast<int>(found - squad->Units.begin());
  };
  const int signature = squad->SignatureUnitIndex.value_or(0);
  // By its guard, since a store replaces the units and an unlock renumbers them.
  if (wanted) return positionOf([&](const auto& unit) { return IsSameGuard(*unit, *wanted); }, signature);
  if (!_tutorial->TutorialIsInProgress()) return signature;
  return positionOf([](const auto& unit) { return unit->HasUnlockedGuard() && !unit->Pilot; }, TutorialUnit);
}

void GuardView::SelectUnit(int position) {
  SelectSignatureUnit(position, *_squads, *_equipment, Bus());
}

void GuardView::ReturnStashedUnit() {
  // Both fields are emptied before the selection changes, so a second call finds no stash and
  // returns at once.
  const auto stashed = std::exchange(_stashedUnitIndex, std::nullopt);
  const auto stashedGuardId = std::exchange(_stashedUnitGuardId, std::nullopt);
  if (!stashed) return;
  SelectUnit(*stashed);
  const Shared<Unit> unit = CurrentUnit();
  const std::optional<int> guardId = unit && unit->Guard ? unit->Guard->Id : std::nullopt;
  // A mismatch is only logged, and the selection stays at the stashed position. If either id is
  // missing, nothing is compared.
  if (guardId && stashedGuardId && guardId != stashedGuardId) {
    GuardLog.Error("Error returning stashed unit: guardId mismatch! ({} vs {})", *guardId, *stashedGuardId);
    GuardLog.Error("Unit indexes: StashedId {}, current signature unit guard id: {}", *stashed,
                   _squads->Squad()->SignatureUnitIndex.value_or(-1));
  }
}

void GuardView::StoreSquad() {
  // The blocker goes up before the request and comes down in its callback, with the same source
  // and caller both times.
  Bus().Fire(BlockerSignal{BlockerSource::Backend, BlockerStatus::Loading, BlockerCaller});
  const auto unblock = [this] {
    Bus().Fire(BlockerSignal{BlockerSource::Backend, BlockerStatus::Complete, BlockerCaller});
  };
  _squads->SubmitTemplateSquad(_squads->Squad(), {this, unblock});
}

void GuardView::OnEquipmentChange() {
  // During an upgrade, the inventory can change before the answer is handled. A redraw then would
  // show the new guard ahead of the effect.
  if (_isShown && !_isUpgrading) SetGuardInformation();
}

void GuardView::SetGuardInformation() {
  const Shared<Unit> unit = CurrentUnit();
  if (!unit || !unit->Guard) return;
  const items::ItemData guard = *unit->Guard;
  const auto shards = _crafting->GetShardStanding(guard);
  const bool hasEnough = shards && shards->HasEnough();
  _informationPanel->SetData(guard, shards);
  _specialAttackPanel->SetData(guard);
  _shardPanel->SetData(shards);
  // With enough shards there is nothing left to find, so an open panel folds away.
  if (hasEnough && _showFindPanel) SetFindPanelShown(false, FindPanelSeconds);

  const bool isUnlocked = unit->HasUnlockedGuard();
  _statsPanel->SetActive(isUnlocked);
  _autoEquipButton->SetActive(isUnlocked);
  _buttonsContainer->SetActive(isUnlocked);
  // A guard that is not in the squad has no unit to equip.
  _squadButton->SetActive(isUnlocked);
  _unitNotReadyBanner->SetActive(isUnlocked && !unit->IsFullyEquipped());
  // What follows fills the parts that were just hidden for a locked guard.
  if (!isUnlocked) return;

  _statsPanel->SetData(unit);
  // hasEnough is true only when there is a shard standing, so it can be dereferenced here.
  if (hasEnough) _statsPanel->OnItemSelected(shards->Next);
  for (const auto& button : _itemButtons) button->Initialize(*unit);
  _autoEquipButton->SetData(!hasEnough);
}

void GuardView::ToggleShowFindPanel() {
  SetFindPanelShown(!_showFindPanel, FindPanelSeconds);
}

void GuardView::SetFindPanelShown(bool shown, float seconds) {
  _showFindPanel = shown;
  _autoEquipButton->SetCompact(shown, seconds);
  // A fold still running would compete for the scale, and its completion could hide a panel that
  // has just been opened.
  engine::Tween::Cancel(_findPanelContainer);
  const auto unfold = engine::Tween::Scale(_findPanelContainer, glm::vec3(1, shown ? 1 : 0, 1), seconds);
  if (shown) {
    _findPanel->Get()->Show(CurrentUnit()->Guard, _findPanelContainer, true);
  } else {
    // Hidden only once folded, so the content stays in view while it shrinks; on opening, it is
    // shown at once and unfolds.
    unfold.OnComplete({this, [this] { _findPanel->Get()->HideIn(*_findPanelContainer); }});
  }
}

void GuardView::UnlockGuard(items::TransactionRequestPermission permission) {
  const Shared<Unit> unit = CurrentUnit();
  if (!unit) return GuardLog.Error("Current unit is null!");
  if (!unit->Guard || !unit->Guard->Id) return GuardLog.Error("Unlock, guard is null!");
  _inventory->Unlock(permission, *unit->Guard, {this, &GuardView::OnUnlockCompleted});
}

void GuardView::OnUnlockCompleted() {
  // The answer may come after the screen has closed, when OnDispose has already put the stash
  // back.
  if (!_isShown) return;
  // The new guard is to stay selected. With the stash left in place, the next load or the disposal
  // would go back to the earlier unit.
  _stashedUnitIndex.reset();
  _stashedUnitGuardId.reset();
  // The unit has moved up among the unlocked ones, and the signature with it.
  SelectUnit(CurrentUnit()->Index);
  SetFindPanelShown(false, 0);
  _audio->PlayEffect("unlock");
  PlayGuardEffect().Forget();
}

void GuardView::UpgradeGuard(items::TransactionRequestPermission permission) {
  const Shared<Unit> unit = CurrentUnit();
  if (!unit || !unit->Guard || !unit->Guard->Id) return GuardLog.Error("Current unit is null!");
  _isUpgrading = true;
  const auto onUpgraded = [this](const Shared<crafting::UpgradeUniqueItemResponse>& response) {
    // Tested from the outside in, so no missing part is read. An answer without a new item id
    // counts as a failure.
    if (!response || !response->CraftingDetails || !response->CraftingDetails->NewItemData.Id) {
      // The screen follows the squad again, but has nothing new to show.
      _isUpgrading = false;
      return GuardLog.Error("GuardView: OnItemUpgraded: Upgrading went horribly wrong! :(");
    }
    OnUpgradeEnded(true);
  };
  _crafting->UpgradeItem(permission, *unit->Guard, {this, onUpgraded}, {this, [this] { OnUpgradeEnded(false); }});
}

void GuardView::OnUpgradeEnded(bool succeeded) {
  // Cleared before the test for a closed screen; otherwise an upgrade that ends after leaving
  // would keep later visits from following equipment changes.
  _isUpgrading = false;
  if (!_isShown) return;
  // A failure redraws at once, since changes were held back until now. After a success,
  // PlayGuardEffect redraws at its end.
  if (!succeeded) return SetGuardInformation();
  SelectUnit(CurrentUnit()->Index);
  // A missing rating counts as 1 and so gets the light sound.
  _audio->PlayEffect(UpgradeSound(CurrentUnit()->Guard->GameItemData.StarRating.value_or(1)));
  PlayGuardEffect().Forget();
}

void GuardView::ReportLoaded() {
  // Cleared before the signal goes out, so a report that was held back is sent once.
  _isLoadReportPending = false;
  Bus().Fire(tutorial::TutorialSignal{tutorial::TutorialHooks::Equipment_Loaded});
}

Async<> GuardView::PlayGuardEffect() {
  for (const auto& panel : _unlockAndUpgradeFadeables) panel->HideImmediate();
  Bus().Fire(BlockerSignal{BlockerSource::Device, BlockerStatus::Loading, BlockerCaller, false, false});
  _isCelebrating = true;
  // Takes the blocker down however the coroutine is left, or it would stay up. The view may be
  // gone by then, so the test for life comes before its members are used.
  const ScopeExit unblock([this] {
    if (!IsAlive()) return;
    _isCelebrating = false;
    Bus().Fire(BlockerSignal{BlockerSource::Device, BlockerStatus::Complete, BlockerCaller});
  });

  _celebration->SetActive(true);
  _upgradeFeedback->PlayFeedbackEffects();
  // The screen can close during these three seconds, hence the tests of _isShown below.
  co_await Delay(EffectSeconds);
  _celebration->SetActive(false);

  // Drawn while the panels are still hidden, so they come back with the new values.
  if (_isShown) SetGuardInformation();
  for (const auto& panel : _unlockAndUpgradeFadeables) panel->Show();
  // Cleared here as well, since the report below goes out before the scope exit runs.
  _isCelebrating = false;
  if (_isShown && _isLoadReportPending) ReportLoaded();
}

// Needs a current unit with a guard; the result is null when there is no hangar.
Ref<engine::SceneObject> GuardView::ShownGuard() const {
  const Ref<HangarController> hangar = HangarController::Current();
  return hangar ? hangar->GuardOf(*CurrentUnit()->Guard) : nullptr;
}

}  // namespace corvane::guards
