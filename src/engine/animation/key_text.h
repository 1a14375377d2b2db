#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/ease.h"

namespace corvane::engine {

/// One word of a curve's, a gradient's or a track's text. It points into that text.
struct KeyText {
  float Time = 0;
  std::string_view Value;
};

/// How the way from one key to the next is shaped: by an easing, in steps, or (neither) smoothly.
struct Interpolation {
  std::optional<Ease> Easing;
  bool Stepped = false;
  bool operator==(const Interpolation&) const = default;
};

/// Takes a leading "step" or name of an easing off the text.
Interpolation TakeInterpolation(std::string_view& text);

/// Reads words of the form "time:value" or "value". A first word without a time stands at 0, a last one at 1, and
/// the others are spread evenly between their neighbours. Throws std::invalid_argument when the times run backwards.
std::vector<KeyText> ReadKeys(std::string_view text);

/// A finite number that fills the whole word. Throws std::invalid_argument otherwise.
float ReadNumber(std::string_view word);

}  // namespace corvane::engine
