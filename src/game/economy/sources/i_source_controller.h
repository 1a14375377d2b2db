#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/event.h"
#include "game/app/i_gs_initialize.h"
#include "game/backend/result.h"
#include "game/economy/model/source.h"
#include "game/items/model/costs_data.h"
#include "game/items/model/reward.h"

namespace corvane::economy {

/// The sources: loot dispensers that open for a price or, a few times a day, for free. It starts after the lounge.
/// To open the screen with one of them chosen, fire `ChangeViewSignal{States::Source, sourceId}`.
class ISourceController : public app::IGSInitialize {
 public:
  using Loot = std::vector<Shared<items::Reward>>;
  using TableDistribution = OrderedMap<std::string, TableId>;

  virtual bool IsOpening() const = 0;
  virtual int FreeAvailableSourcesCount() const = 0;
  /// The definitions of the player's sources, in their order. A source without one is left out.
  virtual std::vector<Shared<economy::SourceDetails>> SourceDetails() const = 0;
  virtual std::vector<Shared<SourceData>> PlayerSourceData() const = 0;

  /// Opens a source `amount` times, and tells whether it did. Does nothing while another opening runs.
  virtual Async<bool> OpenSourceAsync(items::TransactionRequestPermission permission, int sourceId,
                                      items::Currencies currency, unsigned amount, backend::OnError onError) = 0;

  virtual bool IsSourceAvailableFree(const SourceData& source) const = 0;
  /// Whole seconds; -1 when there is nothing to wait for.
  virtual double GetSourceNextFreeAvailableInSeconds(const SourceData& source) const = 0;
  /// What the tables can drop, the rarest first. During the tutorial, the starting package.
  virtual std::vector<Shared<items::ItemReward>> GetTableItems(const TableDistribution& table) const = 0;
  /// By rarity, the chance in per cent that one draw gives any one of those items. Empty for a starting package.
  virtual std::map<int, float> GetItemChances(const TableDistribution& table) const = 0;

  /// Ask the backend again, for all sources or for one, without waiting.
  virtual void GetSourceDetails() = 0;
  virtual void RequestUpdatedDetails(int sourceId) = 0;

  /// The lists changed as a whole.
  Event<> OnSourceDetailsChanged;
  /// One source changed or was added.
  Event<Shared<SourceData>> OnSourceDetailChanged;
  /// The loot of one opening.
  Event<const Loot&> OnLootReceived;
};

}  // namespace corvane::economy
