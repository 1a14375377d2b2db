/*
 * Blends the two keys around a time, separately for colours and alphas, and collects the times of
 * both lists.
 */
#include "engine/animation/gradient.h"

#include <algorithm>

#include "engine/render/maths.h"

namespace corvane::engine {
namespace {

template <class Key>
auto Sample(const std::vector<Key>& keys, float time) {
  if (keys.empty()) return Key().Value;
  // The first key after the time, which needs keys in ascending order. Of two keys at the same
  // time the second counts from there on, which gives a hard edge.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::Time);
  if (next == keys.begin()) return next->Value;
  const Key& from = *(next - 1);
  if (next == keys.end()) return from.Value;
  return Lerp(from.Value, next->Value, InverseLerp(from.Time, next->Time, time));
}

}  // namespace

Color Gradient::Evaluate(float time) const {
  const Color color = Sample(ColorKeys, time);
  return color.WithAlpha(color.A * Sample(AlphaKeys, time));
}

std::vector<float> Gradient::KeyTimes() const {
  std::vector<float> times;
  times.reserve(ColorKeys.size() + AlphaKeys.size());
  for (const ColorKey& key : ColorKeys) times.push_back(key.Time);
  for (const AlphaKey& key : AlphaKeys) times.push_back(key.Time);
  std::ranges::sort(times);
  // Only equal neighbours are dropped, hence the sort before.
  times.erase(std::unique(times.begin(), times.end()), times.end());
  return times;
}

}  // namespace corvane::engine
