#pragma once

#include <string_view>
#include <vector>

namespace corvane::engine {

/// One word of a curve's, a gradient's or a track's text. It points into that text.
struct KeyText {
  float Time = 0;
  std::string_view Value;
};

/// The words of a text, split at white space.
std::vector<std::string_view> SplitWords(std::string_view text);

/// Reads words of the form "time:value" or "value". A first word without a time stands at 0, a last one at `span`, and
/// the others are spread evenly between their neighbours. Throws std::invalid_argument when the times run backwards.
std::vector<KeyText> ReadKeys(const std::vector<std::string_view>& words, float span = 1);

/// A finite number that fills the whole word. Throws std::invalid_argument otherwise.
float ReadNumber(std::string_view word);

}  // namespace corvane::engine
