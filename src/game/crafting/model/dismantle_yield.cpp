/*
 * Reads the expected yields and their fill curves from data, and lets yields be scaled and summed
 * member by member. Both operators walk one table of member pointers, so they treat the eight
 * yields alike.
 */
#include "game/crafting/model/dismantle_yield.h"

#include <array>

#include "core/fields.h"

namespace corvane::crafting {

namespace {

// A yield missing from this table is skipped by both operators: a sum would keep the left value,
// and a product would stay unscaled. A new member belongs here and in `Describe`.
constexpr std::array Yields = {&ExpectedValues::WeaponMaterials, &ExpectedValues::ArmorMaterials,
                               &ExpectedValues::CoreMaterials,   &ExpectedValues::SensorMaterials,
                               &ExpectedValues::Resource1,       &ExpectedValues::Resource2,
                               &ExpectedValues::Resource3,       &ExpectedValues::Resource4};

}  // namespace

void FillData::Describe(Fields<FillData>& f) {
  f("fillValue", &FillData::FillValue);
  f("linearEndpoint", &FillData::LinearEndpoint);
  f("logBase", &FillData::LogBase);
}

void ExpectedValues::Describe(Fields<ExpectedValues>& f) {
  f("weaponMaterials", &ExpectedValues::WeaponMaterials);
  f("armorMaterials", &ExpectedValues::ArmorMaterials);
  f("coreMaterials", &ExpectedValues::CoreMaterials);
  f("sensorMaterials", &ExpectedValues::SensorMaterials);
  f("resource1", &ExpectedValues::Resource1);
  f("resource2", &ExpectedValues::Resource2);
  f("resource3", &ExpectedValues::Resource3);
  f("resource4", &ExpectedValues::Resource4);
}

// `left` is a copy that serves as the result, so neither operand changes.
ExpectedValues operator+(ExpectedValues left, const ExpectedValues& right) {
  for (const auto yield : Yields) left.*yield += right.*yield;
  return left;
}

// Scales each yield by the same factor: 0.5 weapon materials times 4 gives 2.
ExpectedValues operator*(ExpectedValues values, float factor) {
  for (const auto yield : Yields) values.*yield *= factor;
  return values;
}

}  // namespace corvane::crafting
