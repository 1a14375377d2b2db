#include "engine/animation/key_text.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace corvane::engine {

std::vector<std::string_view> SplitWords(std::string_view text) {
  constexpr std::string_view Space = " \t\r\n";
  std::vector<std::string_view> words;
  for (size_t start = text.find_first_not_of(Space); start != text.npos;) {
    const size_t end = text.find_first_of(Space, start);
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(Space, end);
  }
  return words;
}

std::vector<KeyText> ReadKeys(const std::vector<std::string_view>& words, float span) {
  std::vector<KeyText> keys(words.size());
  size_t lastTimed = 0;
  for (size_t i = 0; i < words.size(); ++i) {
    const size_t colon = words[i].find(':');
    const bool timed = colon != std::string_view::npos;
    keys[i].Value = timed ? words[i].substr(colon + 1) : words[i];
    if (timed) {
      keys[i].Time = ReadNumber(words[i].substr(0, colon));
    } else if (i > 0 && i + 1 == words.size()) {
      keys[i].Time = span;
    } else {
      continue;
    }
    const float from = keys[lastTimed].Time;
    if (keys[i].Time < from) throw std::invalid_argument(fmt::format("the key '{}' is out of order", words[i]));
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
  const auto [end, error] = std::from_chars(word.data(), last, number);
  if (error != std::errc() || end != last || !std::isfinite(number)) {
    throw std::invalid_argument(fmt::format("'{}' is not a number", word));
  }
  return number;
}

}  // namespace corvane::engine
