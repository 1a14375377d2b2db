#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/codec_fwd.h"
#include "engine/animation/key_text.h"

namespace corvane::engine {

/// A number that changes with time, given by keys. A value type. Before the first key and after the last it holds
/// their values; without keys it is 0.
///
/// As text: "1" (constant), "0 1 0" (spread over 0..1), "0:1 0.2:1.3 1:1" (time:value). It runs smoothly through the
/// keys without overshooting them, unless the first word is "step" or an easing, which then shapes the way from each
/// key to the next: "linear 0 1 0", "outBack 0.5 1". An easing alone, "outQuad", runs from 0 to 1.
class Curve {
 public:
  struct Key {
    float Time = 0;
    float Value = 0;
    bool operator==(const Key&) const = default;
  };

  Curve() = default;

  /// Keys come in the order of their times.
  explicit Curve(std::vector<Key> keys, Interpolation interpolation = {})
      : _keys(std::move(keys)), _interpolation(interpolation) {}
  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  static Curve Constant(float value);

  /// Throws std::invalid_argument for a faulty text.
  static Curve Parse(std::string_view text);

  float Evaluate(float time) const;
  float EndTime() const { return _keys.empty() ? 0 : _keys.back().Time; }
  const std::vector<Key>& Keys() const { return _keys; }
  bool IsEmpty() const { return _keys.empty(); }

  bool operator==(const Curve&) const = default;

 private:
  float SlopeAt(size_t index) const;

  std::vector<Key> _keys;
  Interpolation _interpolation;
};

}  // namespace corvane::engine

template <>
struct corvane::Codec<corvane::engine::Curve> {
  static void Read(engine::Curve& curve, const Json& json, ReadContext& context);
};
