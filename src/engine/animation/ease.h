#pragma once

#include <optional>
#include <string_view>

namespace corvane::engine {

/// How a motion spends its time. "In" starts slowly, "Out" ends slowly.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
};

/// Maps progress, clamped to 0..1, to a share of the way: exactly 0 at the start and 1 at the end. The back and
/// elastic kinds overshoot in between.
float Evaluate(Ease ease, float progress);

/// The easing of that name, in any letter case ("outQuad").
std::optional<Ease> FindEase(std::string_view name);

}  // namespace corvane::engine
