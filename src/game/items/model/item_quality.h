/*
 * Turns a star rating into the quality of the same number, held within the enum's ends.
 */
#pragma once

#include <algorithm>

namespace corvane::items {

enum class ItemQuality { Neutral, Poor, Basic, Common, Unusual, Rare, Epic, Legendary };

namespace ItemQualityConverter {

constexpr ItemQuality ConvertStarRating(int starRating) {
  // 3 gives Common, -1 Neutral and 9 Legendary.
  return std::clamp(static_cast<ItemQuality>(starRating), ItemQuality::Neutral, ItemQuality::Legendary);
}

}  // namespace ItemQualityConverter

}  // namespace corvane::items
