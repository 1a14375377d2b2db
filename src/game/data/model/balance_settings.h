#pragma once

#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/crafting/model/dismantle_yield.h"
#include "game/data/model/sync_type.h"
#include "game/items/model/reward.h"

namespace corvane::data {

/// A document of "BalanceSettings". Consumers pick a setting by its class.
struct BalanceSettings : ISyncType {
  static void Describe(Fields<BalanceSettings>& f);

  virtual ~BalanceSettings() = default;

  int SettingsId = 0;
  std::string Type;
  /// A number within the kind, such as that of a starting package.
  int TypeId = 0;
  std::string StudioName;
};

struct TeamCreationSetting : BalanceSettings {
  static void Describe(Fields<TeamCreationSetting>& f);

  struct Values {
    static void Describe(Fields<Values>& f);

    /// Charged in sparks.
    int TeamCreationCostCells = 0;
  };

  Values Content;
};

struct BalanceSettingsTutorialPackage : BalanceSettings {
  static void Describe(Fields<BalanceSettingsTutorialPackage>& f);

  struct Values {
    static void Describe(Fields<Values>& f);

    std::vector<Shared<items::Reward>> Rewards;
  };

  Values Content;
};

struct BalanceSettingsDismantleEstimate : BalanceSettings {
  static void Describe(Fields<BalanceSettingsDismantleEstimate>& f);

  struct Values {
    static void Describe(Fields<Values>& f);

    /// The curve of the four materials.
    crafting::FillData Csm;
    crafting::FillData Resources;
  };

  Values Content;
};

}  // namespace corvane::data
