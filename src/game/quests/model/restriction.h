#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/fields_fwd.h"

namespace corvane::quests {

/// What the player must have to unlock a quest or a challenge. A type without a record of its own, such as
/// "unlockPrevious", is read into this one.
struct RestrictionData {
  virtual ~RestrictionData() = default;

  std::string Type;

  static void Describe(Fields<RestrictionData>& f);
};

struct MinLevelRestriction : RestrictionData {
  int Level = 0;

  static void Describe(Fields<MinLevelRestriction>& f);
};

struct HasItemRestriction : RestrictionData {
  int ItemId = 0;

  static void Describe(Fields<HasItemRestriction>& f);
};

struct HasBasicItemRestriction : RestrictionData {
  int ItemId = 0;

  static void Describe(Fields<HasBasicItemRestriction>& f);
};

/// Without an `ItemId`, any of `ItemIds` will do.
struct UniqueUnlockedRestriction : RestrictionData {
  std::optional<int> ItemId;
  std::vector<int> ItemIds;

  static void Describe(Fields<UniqueUnlockedRestriction>& f);
};

}  // namespace corvane::quests
