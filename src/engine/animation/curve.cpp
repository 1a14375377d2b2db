/*
 * Builds curves from keys or text and evaluates them. Evaluate finds the two keys around a time
 * and goes between them by step, by easing or, by default, along a cubic whose slopes come from
 * SlopeAt.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace corvane::engine {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  return Curve({{startTime, startValue}, {endTime, endValue}}, {Ease::Linear});
}

Curve Curve::Constant(float value) {
  return Curve(std::vector{Key{0, value}});
}

Curve Curve::Parse(std::string_view text) {
  const Interpolation interpolation = TakeInterpolation(text);
  std::vector<Key> keys;
  for (const KeyText& key : ReadKeys(text)) keys.push_back({key.Time, ReadNumber(key.Value)});
  if (keys.empty()) {
    if (!interpolation.Easing) throw std::invalid_argument("a curve needs at least one key");
    keys = {{0, 0}, {1, 1}};
  }
  return Curve(std::move(keys), interpolation);
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  // Needs keys sorted by time. Of several keys at the same time the last one counts, and the span
  // found is never of zero length.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
  if (next == _keys.begin()) return next->Value;
  const Key& from = *(next - 1);
  if (next == _keys.end() || _interpolation.Stepped) return from.Value;

  const float length = next->Time - from.Time;
  const float t = (time - from.Time) / length;
  if (_interpolation.Easing) return std::lerp(from.Value, next->Value, engine::Evaluate(*_interpolation.Easing, t));

  const auto index = static_cast<size_t>(next - _keys.begin());
  // The bend is 0 at both keys, so they are met exactly. With keys 0:0 1:1 2:4 the slope at the
  // middle key is 1.5, and time 0.5 gives 0.5 - 0.1875 = 0.3125.
  const float bend = t * (1 - t) * length * ((1 - t) * SlopeAt(index - 1) - t * SlopeAt(index));
  return std::lerp(from.Value, next->Value, t * t * (3 - 2 * t)) + bend;
}

// Flat at the ends and at every peak, and elsewhere the harmonic mean of the two sides: such slopes never overshoot.
float Curve::SlopeAt(size_t index) const {
  if (index == 0 || index + 1 == _keys.size()) return 0;
  const auto slope = [](const Key& from, const Key& to) {
    // Keys at the same time count as flat, which avoids a division by zero.
    return to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : 0;
  };
  const float before = slope(_keys[index - 1], _keys[index]);
  const float after = slope(_keys[index], _keys[index + 1]);
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace corvane::engine
