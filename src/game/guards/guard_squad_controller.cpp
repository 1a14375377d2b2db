/*
 * Keeps the player's template squad, _squad, in step with the character data, the catalogue, the
 * inventory and the backend's answers. Stored units are taken over first, held guards without a
 * unit then get one, and battle locations are laid on last, since each step works on the units
 * left by the one before. Units are matched by guard id, not by position, because
 * CorrectUnitIndices reorders and renumbers the list. _squad is changed in place, so whoever
 * shares the pointer sees the changes. Storing runs as a coroutine, and fittings changed while it
 * waits are kept.
 */
#include "game/guards/guard_squad_controller.h"

#include <algorithm>
#include <set>

#include "core/log.h"
#include "core/signal_bus.h"
#include "engine/text/localization.h"
#include "game/app/analytics/analytics_signals.h"
#include "game/app/i_feature_controller.h"
#include "game/backend/account/account_signals.h"
#include "game/backend/model/character_data.h"
#include "game/backend/modules/i_squad_module.h"
#include "game/data/assets/packaged_records.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/guards/model/squad_signals.h"
#include "game/guards/model/unit_slots.h"
#include "game/items/i_game_item_service.h"
#include "game/items/i_stat_service.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::guards {
namespace {

using items::ItemCategory;
using items::ItemData;

constexpr Logger SquadLog("GuardSquadController: ");

bool HasNoGuard(const Shared<Unit>& unit) {
  return !unit || !unit->Guard;
}

// Units without a guard are passed over before the test runs, so the test can read the guard
// without checking. The first match wins, and null means there is none.
template <class Test>
Shared<Unit> FindByGuard(const Squad& squad, Test passes) {
  const auto found =
      std::ranges::find_if(squad.Units, [&](const auto& unit) { return !HasNoGuard(unit) && passes(*unit->Guard); });
  return found == squad.Units.end() ? nullptr : *found;
}

Shared<Unit> UnitOfGuard(const Squad& squad, std::optional<int> guardId) {
  // An empty id finds nothing. Without this check it would equal the empty id of some other guard,
  // and the two would pass for one.
  return guardId ? FindByGuard(squad, [&](const ItemData& guard) { return guard.Id == guardId; }) : nullptr;
}

// Slots agree when both are empty, or when both hold the same item id at the same level. A missing
// level counts as 1, so it equals 1 and differs from 2. EquipmentId plays no part: a temporary one
// replaced by a stored one is not a difference.
bool WearTheSame(const Unit& left, const Unit& right) {
  return std::ranges::all_of(SlotCategories, [&](ItemCategory category) {
    const Unit::Slot& one = left[category];
    const Unit::Slot& other = right[category];
    return one && other ? one->Id == other->Id && one->Level.value_or(1) == other->Level.value_or(1) : !one && !other;
  });
}

/// Numbers the units in list order, unlocked guards first. The signature follows its unit.
void CorrectUnitIndices(Squad& squad) {
  // The steps below dereference the units, so a list with a null or guardless unit is left as it
  // is, order and numbers included.
  if (std::ranges::any_of(squad.Units, HasNoGuard)) return;
  std::ranges::stable_partition(squad.Units, &Unit::HasUnlockedGuard);
  // Copied because the loop overwrites the squad's value while still comparing with the old one.
  // Say units 0, 1 and 2 have only 0 locked, and the signature is 2: the order becomes 1, 2, 0,
  // the old unit 2 is renumbered 1, and the signature becomes 1. If the signature unit is locked,
  // the number stays as it was.
  const int signature = squad.SignatureUnitIndex.value_or(0);
  int next = 0;
  for (const auto& unit : squad.Units) {
    if (unit->HasUnlockedGuard() && unit->Index == signature) squad.SignatureUnitIndex = next;
    unit->Index = next++;
  }
}

// A guard or pilot is matched by item id when its lock state differs, whatever its EquipmentId.
// Anything else has to be equipped and carry the fitted EquipmentId. A negative count never
// replaces by that second route, while a missing count passes as 0.
bool Replaces(const ItemData& change, const ItemData& fitted) {
  const bool lockChanged = change.GameItemData.IsPilotOrGuard() && change.Id == fitted.Id &&
                           change.Unlocked.value_or(false) != fitted.Unlocked.value_or(false);
  return lockChanged ||
         (change.IsEquipped() && change.Count.value_or(0) >= 0 && change.EquipmentId == fitted.EquipmentId);
}

/// Takes out what the backend has refused. Returns whether anything was.
bool Repair(Squad& squad, const std::vector<SubmitTemplateSquadResponse::InvalidUnitLogs>& refusals) {
  bool changed = false;
  for (const auto& refusal : refusals) {
    // Looked up by the Index field, not by position. Erasing a unit below leaves the others'
    // numbers alone, so later refusals in the same answer still find the right unit.
    const auto unit = std::ranges::find(squad.Units, refusal.UnitIndex, &Unit::Index);
    if (unit == squad.Units.end() || !refusal.Additional) continue;
    if (refusal.Additional->Message == "unit-requires-guard") {
      squad.Units.erase(unit);
      changed = true;
      // The erase has invalidated the iterator, so the slot loop must not be reached.
      continue;
    }
    for (const ItemCategory category : SlotCategories) {
      const Unit::Slot& slot = (**unit)[category];
      if (!slot || !slot->Id || slot->Id != refusal.Additional->ItemId) continue;
      (*unit)->SetItemByCategory(category, std::nullopt);
      changed = true;
    }
  }
  return changed;
}

}  // namespace

GuardSquadController::GuardSquadController(items::IInventoryController& inventory, items::IGameItemService& catalogue,
                                           backend::IGS_SquadModule& module, items::IStatService& stats, SignalBus& bus,
                                           Lazy<tutorial::IFTUEController> tutorial, app::IFeatureController& features)
    : _inventory(inventory),
      _catalogue(catalogue),
      _module(module),
      _stats(stats),
      _bus(bus),
      _tutorial(std::move(tutorial)),
      _features(features) {
  // Subscribing comes after the member initialisers, so a handler finds every dependency in place.
  bus.Subscribe(this, &GuardSquadController::OnCharacterData);
  bus.Subscribe<backend::PlayerLoggedOutSignal>({this, &GuardSquadController::OnLoggedOut});
  bus.Subscribe<data::CloudSyncGameItemCollectionChanged>({this, &GuardSquadController::OnCatalogueChanged});
  inventory.Subscribe(*this);
}

// The larger feature is asked first, so 6 wins when both are active. Either one overrides the
// limit from the character data, even a higher limit.
int GuardSquadController::MaxUnitsPerSquad() const {
  if (_features.FeatureActive("unit_6")) return 6;
  if (_features.FeatureActive("unit_5")) return 5;
  return _unitLimit;
}

Shared<Squad> GuardSquadController::TutorialSquad() {
  using tutorial::ETutorialState;
  const ETutorialState state = _tutorial->TutorialIsInProgress() ? _tutorial->TutorialState() : ETutorialState::None;
  if (state != ETutorialState::Formation && state != ETutorialState::Battle) return _squad;

  // The record is read once and kept, but its items are completed again on each call. If it cannot
  // be read, the player's own squad stands in.
  if (!_tutorialSquad) _tutorialSquad = data::ReadPackagedRecord<guards::Squad>("tutorial_squad");
  if (!_tutorialSquad) return _squad;
  for (const auto& unit : _tutorialSquad->Units) {
    for (const ItemCategory category : SlotCategories) {
      if (!(*unit)[category]) continue;
      ItemData item = _catalogue.Complete(*(*unit)[category]);
      // Set here because the packaged squad is not checked against the inventory, from which
      // Completed takes the lock state for the player's own units.
      if (item.GameItemData.IsPilotOrGuard()) item.Unlocked = true;
      unit->SetItemByCategory(category, std::move(item));
    }
  }
  return _tutorialSquad;
}

// The order matters. Placement comes last because it looks for units by guard, so the unit list
// has to be final and the new battle squad already recorded.
void GuardSquadController::OnCharacterData(const Shared<backend::CharacterData>& character) {
  _unitLimit = character->MaxUnitPerSquad.value_or(DefaultUnitLimit);
  if (!character->TemplateSquads.empty()) TakeOver(*character->TemplateSquads.front());
  EnsureGuardUnitsExist();
  _battleSquadBackend = character->BattleSquads.empty() ? nullptr : character->BattleSquads.front();
  PlaceUnitsAsStored();
}

// The squad object stays and is emptied, so holders of the pointer see it empty. The stored battle
// squad goes too; otherwise SubmitBattleSquad could compare the next player's formation with it
// and skip the request.
void GuardSquadController::OnLoggedOut() {
  _squad->Units.clear();
  _squad->SignatureUnitIndex = 0;
  _battleSquadBackend.Reset();
}

// What was derived from the character before the catalogue knew its items is derived again.
void GuardSquadController::OnCatalogueChanged() {
  FillSquadsItemData(_squad);
  _squad->SignatureUnitIndex = _stats.GetHighestPowerUnitIndex(_squad);
  EnsureGuardUnitsExist();
}

void GuardSquadController::TakeOver(const guards::Squad& stored) {
  _squad->Index = stored.Index;
  _squad->Name = stored.Name;
  _squad->InstanceId = stored.InstanceId;
  // Cloned so that later edits do not reach into the units of the character data.
  _squad->Units = stored.Clone()->Units;
  if (std::erase_if(_squad->Units, HasNoGuard) > 0) SquadLog.Error("UpdateSquadFromOtherSquad NO GUARD removing unit");
  _squad->SignatureUnitIndex = _stats.GetHighestPowerUnitIndex(_squad);
  FillSquadsItemData(_squad);
  CorrectUnitIndices(*_squad);
}

// Merges the backend's answer into the live squad, unit by unit. A unit whose fittings still match
// what was sent is replaced by its answered version; one that has changed stays and sets
// _isModified. If weapon 40 was sent and the slot now holds 41, then 41 stays and the squad counts
// as modified.
void GuardSquadController::TakeOverStoredUnits(const Shared<guards::Squad>& stored, const guards::Squad& asSent) {
  _isModified = false;
  for (Shared<Unit>& unit : _squad->Units) {
    if (HasNoGuard(unit)) continue;
    const Shared<Unit> sent = UnitOfGuard(asSent, unit->Guard->Id);
    if (!sent || !WearTheSame(*unit, *sent)) {
      // Edited while the request was under way: the answer knows nothing of that.
      _isModified = true;
    } else if (const Shared<Unit> answered = stored ? UnitOfGuard(*stored, unit->Guard->Id) : nullptr) {
      // The live number is kept because the list may have been renumbered since the request went
      // out, and the signature refers to live numbers.
      answered->Index = unit->Index;
      unit = answered;
    }
  }
  // With no squad in the answer there is nothing to merge, but _isModified has already been worked
  // out from the comparison above.
  if (!stored) return;
  _squad->Index = stored->Index;
  _squad->Name = stored->Name;
  _squad->InstanceId = stored->InstanceId;
  FillSquadsItemData(_squad);
  CorrectUnitIndices(*_squad);
}

void GuardSquadController::EnsureGuardUnitsExist() {
  auto& units = _squad->Units;
  std::erase_if(units, HasNoGuard);
  const std::vector<ItemData> guards = _inventory.GetItemsByCategory(ItemCategory::Guard);
  for (const ItemData& guard : guards) {
    if (!UnitOfGuard(*_squad, guard.Id)) {
      units.push_back(Share(Unit{.Index = static_cast<int>(units.size()), .Guard = guard}));
    }
  }
  // Until the catalogue is built, the inventory cannot tell its guards.
  if (units.size() != guards.size() && _catalogue.IsInitialized()) {
    Log::Error("EnsureGuardUnitsExist count mismatch. U{} != G{} selecting Distinct guards", units.size(),
               guards.size());
    // Keeps the first unit for each guard id: units for guards 3, 3 and 5 shrink to one for 3 and
    // one for 5. The renumbering afterwards closes the gaps.
    std::set<std::optional<int>> seen;
    std::erase_if(units, [&](const auto& unit) { return !seen.insert(unit->Guard->Id).second; });
  }
  CorrectUnitIndices(*_squad);
}

void GuardSquadController::PlaceUnitsAsStored() {
  // Cleared even when nothing is stored, so a unit that has left the battle squad does not keep
  // its old place.
  for (const auto& unit : _squad->Units) unit->Locations.clear();
  if (!_battleSquadBackend) return;

  for (const auto& stored : _battleSquadBackend->Units) {
    if (HasNoGuard(stored) || !stored->Guard->Id || !stored->IsPlaced()) continue;
    const int guardId = *stored->Guard->Id;
    Shared<Unit> unit = UnitOfGuard(*_squad, guardId);
    if (!unit) {
      // The stored formation may still name the guard from before an upgrade. If it names 12 and
      // the squad now holds 13, the unit of 13 takes the place, provided that 13's UpgradeTree
      // contains 12.
      unit = FindByGuard(
          *_squad, [&](const ItemData& guard) { return _catalogue.GetItem(guard).UpgradeTree.contains(guardId); });
    }
    if (unit) unit->Locations = stored->Locations;
  }
}

// Returns the item as it should sit in its slot, or an empty slot for a guard or pilot when
// neither it nor one of its family is held. Items of other kinds are only completed from the
// catalogue, not checked against the inventory.
Unit::Slot GuardSquadController::Completed(ItemData item) const {
  item = _catalogue.Complete(std::move(item));
  if (!item.GameItemData.IsPilotOrGuard()) return item;

  const auto& held = _inventory.Inventory().Items;
  auto entry = std::ranges::find(held, item.Id, &ItemData::Id);
  if (entry == held.end()) {
    // The backend moves a fitted guard or pilot to its next star where it stood, so the star of its family that the
    // inventory holds takes its place, with the unit's other fittings: the answer to an upgrade may have been lost,
    // or the inventory may be older than the upgrade.
    const std::set<int>& family = _catalogue.GetItem(item).UpgradeTree;
    entry = std::ranges::find_if(held, [&](const ItemData& owned) { return owned.Id && family.contains(*owned.Id); });
    if (entry == held.end()) return std::nullopt;
    SquadLog.Warning("{} is no longer held: fitting {} of its family in its place", item.IdOrNone(), entry->IdOrNone());
    // Built afresh from id and level, so the old EquipmentId is dropped and the new star gets a
    // temporary one below.
    item = _catalogue.Complete(ItemData{.Id = entry->Id, .Level = entry->Level, .Count = 1});
  }
  item.Unlocked = entry->Unlocked;
  // An item that is already equipped keeps its id. Otherwise the id is derived from the item, so
  // guard 13 gets TempPrefix followed by 13, the same on every call.
  if (!item.IsEquipped()) item.EquipmentId = fmt::format("{}{}", ItemData::TempPrefix, item.IdOrNone());
  return item;
}

bool GuardSquadController::FillSquadsItemData(const Shared<guards::Squad>& squad) {
  bool allHaveIds = true;
  bool guardMoved = false;
  for (const auto& unit : squad->Units) {
    const bool hasGuard = unit->Guard.has_value();
    if (!hasGuard) SquadLog.Error("NO GUARD");
    // Copied before the loop, because filling the guard's slot may replace the guard or empty it.
    // Comparing afterwards shows whether that happened.
    const std::optional<int> guardId = hasGuard ? unit->Guard->Id : std::nullopt;
    for (const ItemCategory category : SlotCategories) {
      const Unit::Slot& slot = (*unit)[category];
      if (!slot) continue;
      // Read before the slot is filled, so the result tells how the squad arrived. One item
      // without an EquipmentId, from category Weapon on, makes it false.
      if (category >= ItemCategory::Weapon && slot->EquipmentId.empty()) allHaveIds = false;
      if (hasGuard) unit->SetItemByCategory(category, Completed(*slot));
    }
    guardMoved |= hasGuard && (!unit->Guard || unit->Guard->Id != guardId);
  }
  // Every screen counts on one unit for every guard held, each unit with its guard.
  if (guardMoved && squad == _squad) EnsureGuardUnitsExist();
  return allHaveIds;
}

void GuardSquadController::UpdateInventory(const std::vector<ItemData>& changes) {
  bool changed = false;
  for (const ItemData& reported : changes) {
    // Completed first because Replaces reads GameItemData to tell guards and pilots from other
    // items.
    const ItemData change = _catalogue.Complete(reported);
    for (const auto& unit : _squad->Units) {
      for (const ItemCategory category : SlotCategories) {
        const Unit::Slot& slot = (*unit)[category];
        if (!slot || !Replaces(change, *slot)) continue;
        unit->SetItemByCategory(category, change);
        changed = true;
      }
    }
  }
  if (!changed) return;
  // Units are put in order before the change is announced, so listeners do not see the old
  // numbering.
  EnsureGuardUnitsExist();
  OnSquadChanged(_squad);
  _bus.Fire(SquadChangedSignal{_squad});
}

// A squad equal to the stored one reports success at once, without a request. The callback can
// therefore run before this method returns.
void GuardSquadController::SubmitBattleSquad(Shared<guards::Squad> squad, Callback<void(bool)> callback) {
  const bool hasStored = _battleSquadBackend && !_battleSquadBackend->Units.empty();
  if (hasStored && guards::Squad::CompareBattleSquad(*squad, *_battleSquadBackend)) return callback(true);
  // A copy, so that what is recorded as stored is what was sent.
  SaveBattleSquad(squad->Clone(), std::move(callback)).Forget();
}

Async<> GuardSquadController::SaveBattleSquad(Shared<guards::Squad> squad, Callback<void(bool)> callback) {
  const auto answer = co_await _module.SaveBattleSquad(*squad, guards::Squad::State::BOTH, "arenaLeaderboard", "LB");
  const bool saved = !answer.Error && answer.Data->SquadSaved;
  // Assigned on success too, when it is empty, so an earlier failure does not linger.
  _battleStoreFailure = answer.Error;
  if (saved) {
    _battleSquadBackend = squad;
    PlaceUnitsAsStored();
  } else if (!answer.Error) {
    ShowRejection(*answer.Data);
  }
  callback(saved);
}

// Shows the first refusal only. Its unit index counts from 0 and is shown from 1, so index 0 reads
// as 1.
void GuardSquadController::ShowRejection(const SaveBattleSquadResponse& response) {
  if (response.InvalidUnitLog.empty()) {
    return _bus.Fire(ui::NoticePopupSignal::Failure(engine::Localize("Errors/formationSaveFailed")));
  }
  const auto& reason = response.InvalidUnitLog.front();
  const ItemData item = reason.Additional ? reason.Additional->ItemDataId.value_or(ItemData{}) : ItemData{};
  _bus.Fire(ui::NoticePopupSignal::Failure(engine::Localize(
      "Errors/invalidUnitBattleSquad",
      {{"AMOUNT", std::to_string(reason.UnitIndex + 1)}, {"ITEM_CATEGORY", _catalogue.GetItemCategory(item)}})));
}

void GuardSquadController::SubmitTemplateSquad(Shared<guards::Squad> squad, Callback<void(bool)> callback,
                                               Callback<void(Shared<guards::Squad>)> newSquad) {
  StoreTemplateSquad(std::move(squad), std::move(callback), std::move(newSquad)).Forget();
}

Async<> GuardSquadController::StoreTemplateSquad(Shared<guards::Squad> squad, Callback<void(bool)> callback,
                                                 Callback<void(Shared<guards::Squad>)> newSquad) {
  // Taken before the wait, as the record against which TakeOverStoredUnits finds the units edited
  // in the meantime.
  Shared<guards::Squad> asSent = _squad->Clone();
  auto answer = co_await _module.SubmitTemplateSquad(*squad->GetTemplateSquad());
  // Refused items are taken out and the squad is sent once more. A refusal in the second answer is
  // not repaired again, so this cannot loop.
  if (!answer.Error && answer.Data->Response && Repair(*squad, answer.Data->Response->InvalidUnitLogs)) {
    _bus.Fire(app::ReportAnalyticsClientErrorSignal{"invalid-item-on-unit",
                                                    "resubmitting template squad without invalid items"});
    // Taken again because the second request sends the squad as it stands now. When that is the
    // live squad, the repair and any edits made during the first wait are part of it, and the old
    // copy would mark them as unsent.
    asSent = _squad->Clone();
    answer = co_await _module.SubmitTemplateSquad(*squad->GetTemplateSquad());
  }
  if (!answer.Error) {
    TakeOverStoredUnits(answer.Data->CurrentSquad, *asSent);
    // Units taken from the answer replace the live ones, so the stored battle locations are laid
    // on again before newSquad hands the squad out.
    PlaceUnitsAsStored();
    newSquad(_squad);
  } else {
    _storeFailure = *answer.Error;
  }
  // Runs last, once the squad is merged or the failure recorded. It reports whether the request
  // went through, not whether every item was accepted.
  callback(!answer.Error);
}

}  // namespace corvane::guards
