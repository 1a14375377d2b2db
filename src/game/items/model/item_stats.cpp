/*
 * Does arithmetic, comparison and field mapping for stats by walking `StatFields`. `Combine`
 * applies one operation to each stat, and the operators rest on it, with `Uniform` turning a
 * single number into a record. A stat missing from that table would be neither stored, compared
 * nor calculated.
 */
#include "game/items/model/item_stats.h"

#include <algorithm>
#include <cmath>

#include "core/fields.h"

namespace corvane::items {

namespace {

constexpr float SmallestDivisor = 0.001f;

ItemStats Combine(ItemStats left, const ItemStats& right, auto operation) {
  // `left` is a copy, which is how its name and flags reach the result. The id is dropped because
  // a calculated record is not the stored document.
  left._id.reset();
  for (const StatField& stat : StatFields) left.*stat.Value = operation(left.*stat.Value, right.*stat.Value);
  return left;
}

ItemStats Uniform(float value) {
  ItemStats stats;
  for (const StatField& stat : StatFields) stats.*stat.Value = value;
  return stats;
}

}  // namespace

void ItemStats::Describe(Fields<ItemStats>& f) {
  f.Base<data::ISyncType>();
  f("statsStructureID", &ItemStats::StatsStructureID);
  f("studioName", &ItemStats::StudioName).OmitEmpty();
  f("isStatsModifier", &ItemStats::IsStatsModifier);
  f("lastUpdated", &ItemStats::LastUpdated);
  // The stats are written under the identifiers of the table, so renaming one there changes the
  // stored key.
  for (const StatField& stat : StatFields) f(stat.Id, stat.Value);
}

OrderedMap<std::string, float> ItemStats::GetDictionary() const {
  OrderedMap<std::string, float> values;
  for (const StatField& stat : StatFields) values.emplace(std::string(stat.Id), this->*stat.Value);
  return values;
}

bool ItemStats::operator==(const ItemStats& other) const {
  // The comparison is exact, with no tolerance, so values that differ by rounding are unequal.
  return std::ranges::all_of(StatFields, [&](const StatField& stat) { return this->*stat.Value == other.*stat.Value; });
}

ItemStats operator+(const ItemStats& left, const ItemStats& right) {
  return Combine(left, right, std::plus());
}

ItemStats operator-(const ItemStats& left, const ItemStats& right) {
  return Combine(left, right, std::minus());
}

ItemStats operator*(const ItemStats& left, const ItemStats& right) {
  return Combine(left, right, std::multiplies());
}

ItemStats operator+(const ItemStats& stats, float amount) {
  // The amount goes on to every stat: adding 5 raises speed and critical chance alike.
  return stats + Uniform(amount);
}

ItemStats operator*(const ItemStats& stats, float factor) {
  return stats * Uniform(factor);
}

ItemStats operator*(float factor, const ItemStats& stats) {
  return stats * factor;
}

ItemStats operator/(const ItemStats& stats, float divisor) {
  // The divisor is used as it is; only the optional overload screens small values.
  return Combine(stats, Uniform(divisor), std::divides());
}

ItemStats operator/(const ItemStats& stats, std::optional<float> divisor) {
  // An optional 0.0005 divides by 1, while -2 stays -2, as the size is tested without the sign.
  // The chosen value is a plain float, so this calls the overload above and not itself.
  return stats / (divisor && std::abs(*divisor) >= SmallestDivisor ? *divisor : 1.0f);
}

}  // namespace corvane::items
