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

 protected:
  /// The type word of a record of its own, whatever the data held; empty for this one, which keeps what it read.
  virtual const char* OwnType() const { return ""; }

 private:
  void TakeOwnType();
};

struct MinLevelRestriction : RestrictionData {
  int Level = 0;

  static void Describe(Fields<MinLevelRestriction>& f);

 protected:
  const char* OwnType() const override { return "minLevel"; }
};

struct HasItemRestriction : RestrictionData {
  int ItemId = 0;

  static void Describe(Fields<HasItemRestriction>& f);

 protected:
  const char* OwnType() const override { return "hasItem"; }
};

struct HasBasicItemRestriction : RestrictionData {
  int ItemId = 0;

  static void Describe(Fields<HasBasicItemRestriction>& f);

 protected:
  const char* OwnType() const override { return "hasBasicItem"; }
};

/// Without an `ItemId`, any of `ItemIds` will do.
struct UniqueUnlockedRestriction : RestrictionData {
  std::optional<int> ItemId;
  std::vector<int> ItemIds;

  static void Describe(Fields<UniqueUnlockedRestriction>& f);

 protected:
  const char* OwnType() const override { return "uniqueUnlocked"; }
};

}  // namespace corvane::quests
