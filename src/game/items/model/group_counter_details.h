#pragma once

#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/crafting/model/costs.h"
#include "game/data/model/sync_type.h"

namespace corvane::items {

/// A document of "GroupCounterDetails": the definition of one drop counter.
struct GroupCounterDetails : data::ISyncType {
  static void Describe(Fields<GroupCounterDetails>& f);

  int GroupCounterDetailsId = 0;
  /// The table name, and the key of the counter.
  std::string GroupCounterName;
  std::string IconID;
  int PassiveGainMaximum = 0;
  int PassiveGainAmount = 0;
  int PassiveGainIntervalInMinutes = 0;
  int AutowinMaximum = 0;
  /// Entry n is the price after n refills; there are no more refills than entries.
  std::vector<Shared<crafting::Costs>> RefillCosts;

  bool HasPassiveGain() const { return PassiveGainIntervalInMinutes > 0; }
};

/// A document of the retired collection "DropTableResetCosts".
struct DropTableResetCost : data::ISyncType {
  static void Describe(Fields<DropTableResetCost>& f);

  std::string Type;
  int ResetCount = 0;
  int Cost = 0;

  bool IsMaxPerDay() const { return Type == "maxResetsPerDay"; }
};

}  // namespace corvane::items
