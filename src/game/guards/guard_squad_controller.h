/*
 * Declares a service that keeps one squad object for its whole life and hands it out through a
 * shared handle, so readers and the controller work on the same squad. Callers mark edits with
 * SetSquadModified and pass squads to the two submit methods, which take callbacks. Changes to
 * items come in through UpdateInventory, since the class is also an inventory observer. The
 * outcome of storing is kept in two separate optional errors, which callers read by copy.
 */
#pragma once

#include "core/async.h"
#include "core/core_fwd.h"
#include "core/dependency.h"
#include "core/object.h"
#include "game/app/app_fwd.h"
#include "game/backend/backend_fwd.h"
#include "game/guards/i_squad_controller.h"
#include "game/guards/model/squad_responses.h"
#include "game/items/i_inventory_controller.h"
#include "game/items/items_fwd.h"
#include "game/tutorial/tutorial_fwd.h"

namespace corvane::guards {

/// Owns the template squad, keeps it in step with the character and the inventory, and stores it. A service.
class GuardSquadController final : public Object, public ISquadController, public items::IInventoryObserver {
 public:
  GuardSquadController(items::IInventoryController& inventory, items::IGameItemService& catalogue,
                       backend::IGS_SquadModule& module, items::IStatService& stats, SignalBus& bus,
                       Lazy<tutorial::IFTUEController> tutorial, app::IFeatureController& features);

  // Gives out the handle itself and no copy of the squad, so an edit made through it is seen by
  // every other holder.
  Shared<guards::Squad> Squad() const override { return _squad; }
  Shared<guards::Squad> TutorialSquad() override;
  int MaxUnitsPerSquad() const override;
  bool IsSquadModified() const override { return _isModified; }
  void SetSquadModified(bool modified) override { _isModified = modified; }
  void SubmitBattleSquad(Shared<guards::Squad> squad, Callback<void(bool)> callback) override;
  void SubmitTemplateSquad(Shared<guards::Squad> squad, Callback<void(bool)> callback,
                           Callback<void(Shared<guards::Squad>)> newSquad) override;
  // Empty while no failure is recorded. The caller gets a copy, which does not follow later
  // changes.
  std::optional<backend::GSError> TemplateSquadStoreFailure() const override { return _storeFailure; }
  std::optional<backend::GSError> BattleSquadStoreFailure() const override { return _battleStoreFailure; }
  bool FillSquadsItemData(const Shared<guards::Squad>& squad) override;

  void UpdateInventory(const std::vector<items::ItemData>& changes) override;

 private:
  static constexpr int DefaultUnitLimit = 4;

  void OnCharacterData(const Shared<backend::CharacterData>& character);
  void OnLoggedOut();
  void OnCatalogueChanged();
  void TakeOver(const guards::Squad& stored);
  void TakeOverStoredUnits(const Shared<guards::Squad>& stored, const guards::Squad& asSent);
  void EnsureGuardUnitsExist();
  void PlaceUnitsAsStored();
  Unit::Slot Completed(items::ItemData item) const;

  // The squad and the callback are taken by value, so the coroutine holds them itself while it is
  // suspended, even if the caller drops its own.
  Async<> SaveBattleSquad(Shared<guards::Squad> squad, Callback<void(bool)> callback);
  Async<> StoreTemplateSquad(Shared<guards::Squad> squad, Callback<void(bool)> callback,
                             Callback<void(Shared<guards::Squad>)> newSquad);
  void ShowRejection(const SaveBattleSquadResponse& response);

  // The services are held by reference, so they must outlive this controller.
  items::IInventoryController& _inventory;
  items::IGameItemService& _catalogue;
  backend::IGS_SquadModule& _module;
  items::IStatService& _stats;
  SignalBus& _bus;
  Lazy<tutorial::IFTUEController> _tutorial;
  app::IFeatureController& _features;

  // The handle is const, so another squad can only be taken over by changing this object in place;
  // handles given out earlier stay valid. The signature index starts at 0.
  const Shared<guards::Squad> _squad = Share(guards::Squad{.Name = "Guards Collection", .SignatureUnitIndex = 0});
  /// The battle squad that the backend is known to hold.
  Shared<guards::Squad> _battleSquadBackend;
  Shared<guards::Squad> _tutorialSquad;
  int _unitLimit = DefaultUnitLimit;
  bool _isModified = false;
  // Kept apart from the battle squad's error, so that a result for one squad does not overwrite
  // the other's.
  std::optional<backend::GSError> _storeFailure;
  std::optional<backend::GSError> _battleStoreFailure;
};

}  // namespace corvane::guards
