/*
 * Models the salary in two halves: the configuration documents, which set clip costs, durations,
 * pay and freeze prices, and the player's own state, a list of clips with what has been earned.
 * SalaryDetailsResponsePayload gathers one document of each kind into a table. The rules that
 * combine these records live outside them, apart from a clip's test for being full.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/backend/model/gs_balance.h"
#include "game/data/model/sync_type.h"
#include "game/items/model/item_data.h"

namespace corvane::economy {

/// A document of "Salaries", of one of the four kinds below.
struct SalaryDetailsCollection : data::ISyncType {
  // Virtual so that deleting one of the kinds through a pointer to this base destroys the whole
  // object.
  virtual ~SalaryDetailsCollection() = default;

  std::string ApiKey;
  std::string Type;

  static void Describe(Fields<SalaryDetailsCollection>& f);
};

struct UnlockCost {
  // Kept as text, unlike the enumeration that a shop product's cost uses.
  std::string CurrencyType;
  int Cost = 0;

  static void Describe(Fields<UnlockCost>& f);
};

struct ClipDetailsCollection : SalaryDetailsCollection {
  std::vector<UnlockCost> Clips;  ///< One for each slot that a player can have.

  static void Describe(Fields<ClipDetailsCollection>& f);
};

struct ClipDurationCollection : SalaryDetailsCollection {
  int ClipDuration = 0;  ///< Seconds.

  static void Describe(Fields<ClipDurationCollection>& f);
};

/// What one clip pays at the ranks `from` to `to`, both included.
struct Clipsegment {
  int From = 0;
  int To = 0;
  int Sparks = 0;
  int Credits = 0;
  int Prestigepoints = 0;
  std::vector<items::ItemData> ItemsData;

  static void Describe(Fields<Clipsegment>& f);
};

struct ClipSegmentsCollection : SalaryDetailsCollection {
  std::vector<Clipsegment> ClipSegments;

  static void Describe(Fields<ClipSegmentsCollection>& f);
};

/// The price in sparks of holding a rank for some clips.
struct FreezeCost {
  int Clips = 0;
  int Cost = 0;

  static void Describe(Fields<FreezeCost>& f);
};

struct FreezeCostList {
  std::vector<FreezeCost> CostList;

  static void Describe(Fields<FreezeCostList>& f);
};

struct FreezeCostsCollection : SalaryDetailsCollection {
  // A FreezeCostList carries no ranks itself, so its position is what ties it to a segment.
  std::vector<FreezeCostList> Clips;  ///< One for each segment.

  static void Describe(Fields<FreezeCostsCollection>& f);
};

struct SalaryDetailsResponsePayload {
  // Each part can be missing on its own, so test the one you need even when the table exists.
  std::optional<FreezeCostsCollection> FreezeCosts;
  std::optional<ClipDetailsCollection> ClipDetails;
  std::optional<ClipDurationCollection> ClipDuration;
  std::optional<ClipSegmentsCollection> ClipSegments;

  static void Describe(Fields<SalaryDetailsResponsePayload>& f);
};

struct FreezeDetails {
  bool IsFrozen = false;
  int FreezeRank = 0;
  int LoggedRank = 0;
  std::string Type;
  // Text here, while the field of the same name in PlayerSalaryDetails is a number.
  std::string ClipsFrozen;
  std::string StartDate;
  std::string EndDate;

  static void Describe(Fields<FreezeDetails>& f);
};

struct Clip {
  int Rank = 0;
  bool IsOwned = false;
  float TimeToFill = 0;  ///< Seconds.
  float PercentFilled = 0;
  std::string StartClipDate;
  std::string DateLogged;
  std::string DateFilled;
  std::string Type;
  std::optional<economy::FreezeDetails> FreezeDetails;

  // The scale runs to 100, not to 1, so 99.5 is still filling. TimeToFill plays no part in the
  // answer.
  bool IsFull() const { return PercentFilled >= 100; }

  static void Describe(Fields<Clip>& f);
};

struct SalaryTotalRewards {
  backend::GSBalance Balances;
  std::vector<items::ItemData> Items;

  static void Describe(Fields<SalaryTotalRewards>& f);
};

struct PlayerSalaryDetails {
  // Entries can be null, and the salary rules check for that before reading one.
  std::vector<Shared<Clip>> Clips;
  SalaryTotalRewards TotalRewards;
  int ClipsUnlockedByPlayer = 0;
  bool IsFrozen = false;
  // FreezeSummaryOf counts this as a number of clips and drops the fraction; a missing value
  // counts as 0.
  std::optional<double> RemainingFreezeTime;
  // Stands for the player's rank in the summary only while IsFrozen is set.
  int FreezeRank = 0;
  int ClipsFrozen = 0;

  static void Describe(Fields<PlayerSalaryDetails>& f);
};

}  // namespace corvane::economy
