/*
 * Declares a service that answers questions on stats and doubles as the lookup for its own
 * calculations. IItemLookup is a private base, so outside callers cannot use the class as a lookup
 * while its own methods can pass it on as one. The loaded level details and the three text caches
 * are the state it keeps between calls.
 */
#pragma once

#include <string>
#include <unordered_map>

#include "core/core_fwd.h"
#include "core/object.h"
#include "game/backend/backend_fwd.h"
#include "game/data/data_fwd.h"
#include "game/items/i_stat_service.h"
#include "game/items/model/unit_stats.h"

namespace corvane::items {

class IGameItemService;

/// Applies the rules of model/unit_stats.h to the synced data, and turns stats into rows. A service.
class StatService final : public Object, public IStatService, private IItemLookup {
 public:
  StatService(SignalBus& bus, data::ILocalizationController& localization, backend::IGS_SquadModule& module,
              IGameItemService& catalogue, data::ICloudSyncController& sync);

  std::string GetStatName(const std::string& identifier) override;
  std::string GetStatDescription(const std::string& identifier) override;
  std::string GetStatTooltip(const std::string& identifier) override;
  // The callback may run before this returns, when all units can be worked out locally, or later
  // with the backend's answer. Null and unequipped units are skipped.
  void CalculateUnitsStats(std::vector<Shared<guards::Unit>> units, Callback<void(const UnitsStats&)> done) override;
  ItemStats GetItemStats(const ItemData& item) override;
  float CalculateUnitStarRating(const Shared<guards::Unit>& unit, bool isPibs) override;
  int CalculateTotalPower(const Shared<guards::Unit>& unit) override;
  int GetHighestPowerUnitIndex(const Shared<guards::Squad>& squad) override;
  std::vector<StatData> ListStats(const ItemStats& stats, bool includeAll) override;
  std::vector<StatData> CompareStats(const ItemStats& left, const ItemStats& right, StatComparison how) override;

 private:
  GSItem FindItem(int itemId) const override;
  // The pointer leads to an object that _levelDetails keeps alive; null means that no details were
  // found for the item.
  const crafting::ItemLevelDetails* FindLevelDetails(int itemId) const override;
  void AskBackend(const std::vector<Shared<guards::Unit>>& units, const Callback<void(const UnitsStats&)>& done);
  StatData RowOf(const StatField& field, const ItemStats& stats);
  /// Translated once for each stat and language.
  using TextCache = std::unordered_map<std::string, std::string>;
  std::string TextOf(const std::string& identifier, std::string_view category, TextCache& cache) const;

  // Held by reference, so all five have to outlive the service.
  SignalBus& _bus;
  data::ILocalizationController& _localization;
  backend::IGS_SquadModule& _module;
  IGameItemService& _catalogue;
  data::ICloudSyncController& _sync;
  /// Loaded at first need, and kept.
  mutable std::vector<Shared<crafting::ItemLevelDetails>> _levelDetails;
  TextCache _names;
  TextCache _descriptions;
  TextCache _tooltips;
};

}  // namespace corvane::items
