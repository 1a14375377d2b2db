#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/codec_fwd.h"
#include "engine/animation/ease.h"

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
  static Curve Smooth(std::vector<Key> keys);
  static Curve Eased(Ease ease, std::vector<Key> keys = {{0, 0}, {1, 1}});
  static Curve Stepped(std::vector<Key> keys);
  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  static Curve Constant(float value);

  /// Keys without times are spread over 0..`span`. Throws std::invalid_argument for a faulty text.
  static Curve Parse(std::string_view text, float span = 1);

  float Evaluate(float time) const;
  float EndTime() const { return _keys.empty() ? 0 : _keys.back().Time; }
  const std::vector<Key>& Keys() const { return _keys; }
  bool IsEmpty() const { return _keys.empty(); }

  bool operator==(const Curve&) const = default;

 private:
  float SlopeAt(size_t index) const;

  std::vector<Key> _keys;
  std::optional<Ease> _ease;
  bool _stepped = false;
};

}  // namespace corvane::engine

template <>
struct corvane::Codec<corvane::engine::Curve> {
  static void Read(engine::Curve& curve, const Json& json, ReadContext& context);
};
