#pragma once

#include "core/fields_fwd.h"

namespace corvane::crafting {

/// One curve of the dismantling estimate: linear at first, then logarithmic.
struct FillData {
  static void Describe(Fields<FillData>& f);

  /// The summed expected value that fills a bar.
  int FillValue = 0;
  int LinearEndpoint = 0;
  float LogBase = 0;
};

/// The expected yield of dismantling one piece.
struct ExpectedValues {
  static void Describe(Fields<ExpectedValues>& f);

  float WeaponMaterials = 0;
  float ArmorMaterials = 0;
  float CoreMaterials = 0;
  float SensorMaterials = 0;
  float Resource1 = 0;
  float Resource2 = 0;
  float Resource3 = 0;
  float Resource4 = 0;
};

ExpectedValues operator+(ExpectedValues left, const ExpectedValues& right);
ExpectedValues operator*(ExpectedValues values, float factor);

}  // namespace corvane::crafting
