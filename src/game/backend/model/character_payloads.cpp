/*
 * Binds the level-up payload to its JSON keys; `GSResponse` carries it as "levelData".
 */
#include "game/backend/model/character_payloads.h"

#include "core/fields.h"

namespace corvane::backend {

void CharacterLevelingMessagePayload::Describe(Fields<CharacterLevelingMessagePayload>& f) {
  f("newLevel", &CharacterLevelingMessagePayload::NewLevel);
  f("noOfLevels", &CharacterLevelingMessagePayload::NumberOfLevels);
  f("isLevelCap", &CharacterLevelingMessagePayload::IsLevelCap);
  f("nextLevelRequiredDelta", &CharacterLevelingMessagePayload::NextLevelRequiredDeltaXp);
  // The total, which `Character::Update` copies; the key above, ending in "Delta", is a separate
  // field.
  f("nextLevelRequiredXP", &CharacterLevelingMessagePayload::NextLevelRequiredXP);
  f("rewards", &CharacterLevelingMessagePayload::Rewards);
}

}  // namespace corvane::backend
