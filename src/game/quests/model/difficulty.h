/*
 * Numbers the difficulties 0 to 2; `DifficultyProgress` keys depend on this order.
 */
#pragma once

namespace corvane::quests {

enum class Difficulty { Easy, Medium, Hard };

}  // namespace corvane::quests
