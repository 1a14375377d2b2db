#include "game/crafting/model/dismantle_estimate.h"

#include <cmath>

namespace corvane::crafting {

float DismantlingOutcomeEstimation(float sumExpectedValues, const FillData& curve) {
  const double linearEnd = curve.LinearEndpoint;
  // With this scale the logarithm joins the line at the same value and slope.
  const double scale = 1 / std::log(double{curve.LogBase});
  const auto bent = [&](double sum) {
    return (std::log(sum + scale - linearEnd) - std::log(scale)) * scale + linearEnd;
  };
  const double sum = sumExpectedValues;
  return static_cast<float>((sum <= linearEnd ? sum : bent(sum)) / bent(curve.FillValue));
}

}  // namespace corvane::crafting
