#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/fields_fwd.h"
#include "core/ordered_map.h"
#include "game/data/model/sync_type.h"

namespace corvane::items {

/// The thirteen combat values of an item or a unit (also known as `GSItem::Stats`), and the document of
/// "BaseStatsStructures" and "StatsModifiers".
struct ItemStats : data::ISyncType {
  static void Describe(Fields<ItemStats>& f);

  static ItemStats Zero() { return {}; }

  std::optional<int> StatsStructureID;
  std::string StudioName;
  /// The values are fractions, shown as percentages.
  std::optional<bool> IsStatsModifier;
  std::optional<std::int64_t> LastUpdated;

  float Health = 0;
  float Defense = 0;
  float Kinetic = 0;
  float Energy = 0;
  float Speed = 0;
  float Kcharge = 0;
  float Kelmar = 0;
  float HitChance = 0;
  float EvadeChance = 0;
  float CritChance = 0;
  float CritModifier = 0;
  float CounterChance = 0;
  float CounterModifier = 0;

  /// Stat identifier to value, in the order of `StatFields`.
  OrderedMap<std::string, float> GetDictionary() const;

  /// Compares the thirteen values only.
  bool operator==(const ItemStats& other) const;
};

struct StatField {
  std::string_view Id;
  float ItemStats::* Value;
};

/// Every stat with its identifier, in the order in which stats are listed.
inline constexpr auto StatFields = std::to_array<StatField>({
    {"health", &ItemStats::Health},
    {"defense", &ItemStats::Defense},
    {"kinetic", &ItemStats::Kinetic},
    {"energy", &ItemStats::Energy},
    {"speed", &ItemStats::Speed},
    {"kcharge", &ItemStats::Kcharge},
    {"kelmar", &ItemStats::Kelmar},
    {"hitChance", &ItemStats::HitChance},
    {"evadeChance", &ItemStats::EvadeChance},
    {"critChance", &ItemStats::CritChance},
    {"critModifier", &ItemStats::CritModifier},
    {"counterChance", &ItemStats::CounterChance},
    {"counterModifier", &ItemStats::CounterModifier},
});

// Value by value. The result has the other fields of the (left) record, but no document id.
ItemStats operator+(const ItemStats& left, const ItemStats& right);
ItemStats operator-(const ItemStats& left, const ItemStats& right);
ItemStats operator*(const ItemStats& left, const ItemStats& right);
ItemStats operator+(const ItemStats& stats, float amount);
ItemStats operator*(const ItemStats& stats, float factor);
ItemStats operator*(float factor, const ItemStats& stats);
ItemStats operator/(const ItemStats& stats, float divisor);
/// Divides by 1 when the divisor is absent or next to zero.
ItemStats operator/(const ItemStats& stats, std::optional<float> divisor);

}  // namespace corvane::items
