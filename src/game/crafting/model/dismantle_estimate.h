#pragma once

#include <cstdint>

#include "game/crafting/model/dismantle_yield.h"

namespace corvane::crafting {

/// What dismantling a hopper is likely to yield, and its price. A fill of 1 is a full bar; fills are not clamped.
struct ResultsPreviewCalculation {
  /// Stacks, not pieces.
  std::int64_t ItemCount = 0;
  float WeaponMaterialsFill = 0;
  float ArmorMaterialsFill = 0;
  float CoreMaterialsFill = 0;
  float SensorMaterialsFill = 0;
  float MetalResourcesFill = 0;
  float CarbonResourcesFill = 0;
  float NanoResourcesFill = 0;
  float FuelResourcesFill = 0;
  /// In credits.
  std::int64_t Cost = 0;
};

/// How far a summed expected value fills its bar: in proportion up to the curve's linear end, then ever more slowly.
float DismantlingOutcomeEstimation(float sumExpectedValues, const FillData& curve);

}  // namespace corvane::crafting
