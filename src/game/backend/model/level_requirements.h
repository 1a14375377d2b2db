#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/data/model/sync_type.h"
#include "game/items/model/reward.h"

namespace corvane::backend {

/// A document of "LevelRequirements": one row of the character's level table.
struct LevelRequirements : data::ISyncType {
  static void Describe(Fields<LevelRequirements>& f);

  virtual ~LevelRequirements() = default;

  virtual std::string Type() const { return StoredType; }

  std::string StoredType;
  int Level = 0;
  /// The total experience at which the level is reached.
  std::int64_t XpRequired = 0;
};

/// The row of the level cap.
struct MaxLevelRequirements final : LevelRequirements {
  static void Describe(Fields<MaxLevelRequirements>& f);

  static constexpr const char* Tag = "maxLevel";

  std::string Type() const override { return Tag; }

  /// The total experience that fills the bar at the cap.
  std::int64_t NextXpRequired = 0;
  std::vector<Shared<items::Reward>> Rewards;
};

struct LevelingRewards final : LevelRequirements {
  static void Describe(Fields<LevelingRewards>& f);

  static constexpr const char* Tag = "rewards";

  std::string Type() const override { return Tag; }

  std::vector<Shared<items::Reward>> Rewards;
};

}  // namespace corvane::backend
