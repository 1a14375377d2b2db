/*
 * Binds the summary of a character to its JSON keys, from which `Character::Update` refreshes the
 * client's picture.
 */
#include "game/backend/model/character_overview.h"

#include "core/fields.h"

namespace corvane::backend {

void CharacterOverview::Describe(Fields<CharacterOverview>& f) {
  f("displayName", &CharacterOverview::DisplayName);
  f("playerRank", &CharacterOverview::Rank);
  f("avgStarRating", &CharacterOverview::AvgStarRating);
  f("pilotID", &CharacterOverview::PilotId);
  f("guardID", &CharacterOverview::GuardId);
  // The key is plural, but it fills one optional team.
  f("teams", &CharacterOverview::Team);
  f("playerLevel", &CharacterOverview::PlayerLevel);
  f("maxLevel", &CharacterOverview::MaxLevel);
  f("nextLevelRequiredXP", &CharacterOverview::NextLevelRequiredXp);
  f("balances", &CharacterOverview::Balances);
  // May be empty, since an account already names the instance by the overview's key.
  f("instanceID", &CharacterOverview::Instance).OmitEmpty();
}

}  // namespace corvane::backend
