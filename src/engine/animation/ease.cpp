/*
 * Maps progress to an eased share through a table of functions indexed by Ease, and searches the
 * same table by name. Evaluate settles both ends itself, so a shape need not be exact there.
 */
#include "engine/animation/ease.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>

namespace corvane::engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Each family is given by its "in" shape; the other two are mirror images of it.
using Shape = float (*)(float);

float Line(float t) {
  return t;
}
float Quad(float t) {
  return t * t;
}
float Cubic(float t) {
  return t * t * t;
}
float Sine(float t) {
  return 1 - std::cos(t * Pi / 2);
}
float Expo(float t) {
  // Starts at about 0.001 instead of 0; the early return in Evaluate hides that.
  return std::exp2(10 * (t - 1));
}

float Back(float t) {
  constexpr float Overshoot = 1.70158f;  // A tenth of the way.
  // Goes below 0 first: about -0.088 at t = 0.5.
  return t * t * ((Overshoot + 1) * t - Overshoot);
}

float Elastic(float t) {
  return -Expo(t) * std::sin((10 * t - 10.75f) * 2 * Pi / 3);
}

float Bounce(float t) {
  constexpr float Span = 2.75f;
  // Measured back from the end. The arcs peak at 1, 0.25, 0.0625 and 0.015625 and meet at 0 where
  // x is 1, 2 and 2.5.
  const float x = (1 - t) * Span;
  if (x < 1) return 1 - x * x;
  if (x < 2) return 0.25f - Quad(x - 1.5f);
  if (x < 2.5f) return 0.0625f - Quad(x - 2.25f);
  return 0.015625f - Quad(x - 2.625f);
}

template <Shape In>
float Out(float t) {
  return 1 - In(1 - t);
}

template <Shape In>
float InOut(float t) {
  // The halves meet at 0.5. With Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
  return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct Easing {
  std::string_view Name;
  Shape Apply;
};

// In the order of the enumeration.
constexpr auto Easings = std::to_array<Easing>({
    {"linear", Line},
    {"inquad", Quad},
    {"outquad", Out<Quad>},
    {"inoutquad", InOut<Quad>},
    {"incubic", Cubic},
    {"outcubic", Out<Cubic>},
    {"inoutcubic", InOut<Cubic>},
    {"insine", Sine},
    {"outsine", Out<Sine>},
    {"inoutsine", InOut<Sine>},
    {"inexpo", Expo},
    {"outexpo", Out<Expo>},
    {"inoutexpo", InOut<Expo>},
    {"inback", Back},
    {"outback", Out<Back>},
    {"outelastic", Out<Elastic>},
    {"outbounce", Out<Bounce>},
});
// Catches a missing row but not two swapped ones.
static_assert(Easings.size() == static_cast<size_t>(Ease::OutBounce) + 1);

}  // namespace

float Evaluate(Ease ease, float progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  return Easings.at(static_cast<size_t>(ease)).Apply(progress);
}

std::optional<Ease> FindEase(std::string_view name) {
  const auto lower = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
  for (size_t i = 0; i < Easings.size(); ++i) {
    // Only the given name is lowered, so the table's names must be in lower case.
    if (std::ranges::equal(name, Easings[i].Name, {}, lower)) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

}  // namespace corvane::engine
