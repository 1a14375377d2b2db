/*
 * Turns item and unit data into stats, power and display rows. The calculations are free functions
 * that get this object as their lookup, so they can call back into FindItem and FindLevelDetails.
 * Unit stats are worked out locally where possible; if one unit cannot be, the whole list goes to
 * the backend, and the result comes through the same callback. Rows combine a stat's value with
 * its translated texts, which are cached until the next Localized event.
 */
#include "game/items/stat_service.h"

#include <algorithm>
#include <cmath>

#include "core/log.h"
#include "core/signal_bus.h"
#include "engine/text/localization.h"
#include "game/backend/modules/i_squad_module.h"
#include "game/crafting/model/crafting_collections.h"
#include "game/data/localization/i_localization_controller.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/items/i_game_item_service.h"
#include "game/ui/blocker_signal.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::items {
namespace {

constexpr Logger StatLog("StatService: ");
/// A smaller value counts as not having the stat.
constexpr float Negligible = 0.001f;

/// None when neither side has the stat.
std::optional<StatComparisonResult> Compare(float left, float right) {
  using enum StatComparisonResult;
  const bool hasLeft = std::abs(left) > Negligible;
  const bool hasRight = std::abs(right) > Negligible;
  if (hasLeft && hasRight) {
    if (right == left) return Equal;
    return right > left ? GreaterThan : LessThan;
  }
  // Only left has the stat: 5 against 0 gives Added, and -5 against 0 gives AddedButNegative.
  if (hasLeft) return left < 0 ? AddedButNegative : Added;
  if (hasRight) return right < 0 ? RemovedAndNegative : Removed;
  return std::nullopt;
}

ui::BlockerSignal BlockerReport(ui::BlockerStatus status) {
  return {.Source = ui::BlockerSource::Backend, .Status = status, .Caller = "StatService", .IgnoreBlocker = true};
}

}  // namespace

StatService::StatService(SignalBus& bus, data::ILocalizationController& localization, backend::IGS_SquadModule& module,
                         IGameItemService& catalogue, data::ICloudSyncController& sync)
    : _bus(bus), _localization(localization), _module(module), _catalogue(catalogue), _sync(sync) {
  // Before the texts on show are written anew.
  engine::Localization::Get().Localized += {this, [this] {
                                              // The caches hold translated text under the stat's
                                              // identifier alone, without the language, so they
                                              // must be emptied on a switch or the old language
                                              // would keep showing.
                                              _names.clear();
                                              _descriptions.clear();
                                              _tooltips.clear();
                                            }};
}

std::string StatService::TextOf(const std::string& identifier, std::string_view category, TextCache& cache) const {
  const auto cached = cache.find(identifier);
  if (cached != cache.end()) return cached->second;
  return cache.emplace(identifier, _localization.GetTranslation(identifier, category)).first->second;
}

std::string StatService::GetStatName(const std::string& identifier) {
  return TextOf(identifier, "Common/Stat/Name", _names);
}

std::string StatService::GetStatDescription(const std::string& identifier) {
  return TextOf(identifier, "Common/Stat/Desc", _descriptions);
}

std::string StatService::GetStatTooltip(const std::string& identifier) {
  return TextOf(identifier, "Tooltips/Stat", _tooltips);
}

GSItem StatService::FindItem(int itemId) const {
  return _catalogue.GetItem(itemId);
}

const crafting::ItemLevelDetails* StatService::FindLevelDetails(int itemId) const {
  // An empty answer is not remembered: the next call asks the sync controller again.
  if (_levelDetails.empty()) _levelDetails = _sync.QueryAll<crafting::ItemLevelDetailsCache>();
  const auto found = std::ranges::find(_levelDetails, itemId, &crafting::ItemLevelDetails::ItemID);
  return found == _levelDetails.end() ? nullptr : found->Get();
}

ItemStats StatService::GetItemStats(const ItemData& item) {
  return StatsOfItem(item, *this);
}

void StatService::CalculateUnitsStats(std::vector<Shared<guards::Unit>> units, Callback<void(const UnitsStats&)> done) {
  // Removing units shifts the positions, so each result carries the unit's own Index. If no unit
  // is left, done gets an empty list at once.
  std::erase_if(units, [](const auto& unit) { return !unit || unit->IsNotEquipped(); });
  UnitsStats all;
  for (const auto& unit : units) {
    const std::optional<ItemStats> stats = UnitStats(*unit, *this);
    // The stats gathered so far are dropped, since the backend is asked for the whole list.
    if (!stats) return AskBackend(units, done);
    all.push_back({unit->Index, *stats});
  }
  done(all);
}

void StatService::AskBackend(const std::vector<Shared<guards::Unit>>& units,
                             const Callback<void(const UnitsStats&)>& done) {
  const auto onAnswer = [this, done](Shared<GetUnitStatsResponse> response) {
    // An answer without units counts as a failure; the caller still gets an empty list, so that it
    // is not left waiting.
    if (response->UnitStatList.empty()) {
      _bus.Fire(BlockerReport(ui::BlockerStatus::Failed));
      return done({});
    }
    // The caller has its stats before the blocker hears that the call is complete.
    done(response->UnitStatList);
    _bus.Fire(BlockerReport(ui::BlockerStatus::Complete));
  };
  const auto onError = [this, done](backend::GSError error) {
    _bus.Fire(ui::NoticePopupSignal::FromError(std::move(error)));
    done({});
  };
  _module.CalculateUnitStats(units, {this, onAnswer}, {this, onError});
}

float StatService::CalculateUnitStarRating(const Shared<guards::Unit>& unit, bool isPibs) {
  return unit ? UnitStarRating(*unit, isPibs, *this) : 0;
}

int StatService::CalculateTotalPower(const Shared<guards::Unit>& unit) {
  return unit ? TotalPower(*unit, *this) : 0;
}

// 0 is also the answer for a null squad and for a catalogue that is not initialized, so it does
// not prove that unit 0 is the strongest.
int StatService::GetHighestPowerUnitIndex(const Shared<guards::Squad>& squad) {
  if (!squad) {
    StatLog.Error("Squad is null");
    return 0;
  }
  // Without the catalogue no item has any power yet.
  const int index = _catalogue.IsInitialized() ? HighestPowerUnitIndex(*squad, *this) : 0;
  StatLog.Info("Highest power unit index is {}", index);
  return index;
}

// The field's Value points to a member of ItemStats, so the StatFields table decides which stats
// can become rows, and in what order.
StatData StatService::RowOf(const StatField& field, const ItemStats& stats) {
  const std::string identifier(field.Id);
  return {.Identifier = identifier,
          .Name = GetStatName(identifier),
          .TooltipMessage = GetStatTooltip(identifier),
          .Value = stats.*field.Value,
          .IsModifier = stats.IsStatsModifier.value_or(false)};
}

std::vector<StatData> StatService::ListStats(const ItemStats& stats, bool includeAll) {
  std::vector<StatData> rows;
  for (const StatField& field : StatFields) {
    if (includeAll || std::abs(stats.*field.Value) >= Negligible) rows.push_back(RowOf(field, stats));
  }
  return rows;
}

std::vector<StatData> StatService::CompareStats(const ItemStats& left, const ItemStats& right, StatComparison how) {
  std::vector<StatData> rows;
  for (const StatField& field : StatFields) {
    const auto result = Compare(left.*field.Value, right.*field.Value);
    if (!result && !how.IncludeAll) continue;
    // Value and modifier flag come from the side chosen by ShowLeft; the comparison itself does
    // not depend on it.
    StatData& row = rows.emplace_back(RowOf(field, how.ShowLeft ? left : right));
    // A stat that neither side has gets here only with IncludeAll, and is shown as Equal.
    row.Result = result.value_or(StatComparisonResult::Equal);
    // The difference has no sign: 12 against 10 and 10 against 12 both give 2, and the direction
    // is left to Result.
    if (how.IncludeDelta) row.DeltaValue = std::abs(right.*field.Value - left.*field.Value);
  }
  return rows;
}

}  // namespace corvane::items
