#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/animation/key_text.h"

namespace corvane::engine {

Curve Curve::Smooth(std::vector<Key> keys) {
  Curve curve;
  curve._keys = std::move(keys);
  return curve;
}

Curve Curve::Eased(Ease ease, std::vector<Key> keys) {
  Curve curve = Smooth(std::move(keys));
  curve._ease = ease;
  return curve;
}

Curve Curve::Stepped(std::vector<Key> keys) {
  Curve curve = Smooth(std::move(keys));
  curve._stepped = true;
  return curve;
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  return Eased(Ease::Linear, {{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::Constant(float value) {
  return Smooth({{0, value}});
}

Curve Curve::Parse(std::string_view text, float span) {
  auto words = SplitWords(text);
  if (words.empty()) throw std::invalid_argument("a curve needs at least one key");

  Curve curve;
  curve._ease = FindEase(words.front());
  curve._stepped = words.front() == "step";
  if (curve._ease || curve._stepped) words.erase(words.begin());
  if (words.empty()) words = {"0", "1"};
  for (const KeyText& key : ReadKeys(words, span)) curve._keys.push_back({key.Time, ReadNumber(key.Value)});
  return curve;
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
  if (next == _keys.begin()) return next->Value;
  const Key& from = *(next - 1);
  if (next == _keys.end() || _stepped) return from.Value;

  const float length = next->Time - from.Time;
  const float t = (time - from.Time) / length;
  if (_ease) return std::lerp(from.Value, next->Value, engine::Evaluate(*_ease, t));

  const auto index = static_cast<size_t>(next - _keys.begin());
  const float bend = t * (1 - t) * length * ((1 - t) * SlopeAt(index - 1) - t * SlopeAt(index));
  return std::lerp(from.Value, next->Value, t * t * (3 - 2 * t)) + bend;
}

// Flat at the ends and at every peak, and elsewhere the harmonic mean of the two sides: such slopes never overshoot.
float Curve::SlopeAt(size_t index) const {
  if (index == 0 || index + 1 == _keys.size()) return 0;
  const auto slope = [](const Key& from, const Key& to) {
    return to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : 0;
  };
  const float before = slope(_keys[index - 1], _keys[index]);
  const float after = slope(_keys[index], _keys[index + 1]);
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace corvane::engine
