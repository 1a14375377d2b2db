/*
 * Splits the text of curves, gradients and tracks into an optional leading interpolation and a
 * list of timed words. TakeInterpolation shortens the caller's text, so it has to run before
 * ReadKeys, which would take the name for a key. Values stay views into the text; only times are
 * turned into numbers here.
 */
#include "engine/animation/key_text.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/markup.h"

namespace corvane::engine {

constexpr std::string_view Space = " \t\r\n";

Interpolation TakeInterpolation(std::string_view& text) {
  const auto words = Tokenize(text, Space);
  if (words.empty()) return {};
  const Interpolation found{FindEase(words.front()), words.front() == "step"};
  // A first word that is no interpolation stays in the text, to be read as a key.
  if (found != Interpolation()) text = {words.front().end(), text.end()};
  return found;
}

std::vector<KeyText> ReadKeys(std::string_view text) {
  const auto words = Tokenize(text, Space);
  std::vector<KeyText> keys(words.size());
  size_t lastTimed = 0;
  for (size_t i = 0; i < words.size(); ++i) {
    const size_t colon = words[i].find(':');
    const bool timed = colon != std::string_view::npos;
    keys[i].Value = timed ? words[i].substr(colon + 1) : words[i];
    if (timed) {
      keys[i].Time = ReadNumber(words[i].substr(0, colon));
    } else if (i > 0 && i + 1 == words.size()) {
      keys[i].Time = 1;
    } else {
      continue;
    }
    // For the first word this is its own time, so it may start anywhere, even below 0.
    const float from = keys[lastTimed].Time;
    if (keys[i].Time < from) throw std::invalid_argument(fmt::format("the key '{}' is out of order", words[i]));
    // Fills in the untimed words passed since the last known time. In "a b 0.6:c d", b lies
    // halfway between 0 and 0.6 and gets 0.3, while d, being last, gets 1.
    for (size_t between = lastTimed + 1; between < i; ++between) {
      const float share = static_cast<float>(between - lastTimed) / static_cast<float>(i - lastTimed);
      keys[between].Time = std::lerp(from, keys[i].Time, share);
    }
    lastTimed = i;
  }
  return keys;
}

float ReadNumber(std::string_view word) {
  float number = 0;
  const char* last = word.data() + word.size();
  const auto [end, error] =
      std::from_chars(word.data(), last, number);  // NOLINT(bugprone-suspicious-stringview-data-usage)
  if (error != std::errc() || end != last || !std::isfinite(number)) {
    throw std::invalid_argument(fmt::format("'{}' is not a number", word));
  }
  return number;
}

}  // namespace corvane::engine
