/*
 * Binds a leaderboard entry to its field names, some of which differ from the members, such as
 * "avgStarRating" for Average. Shortening the name is left to the backend's helper, so the rule
 * stays in one place.
 */
#include "game/challenges/model/position.h"

#include "core/fields.h"
#include "game/backend/model/character_name.h"

namespace corvane::challenges {

void Position::Describe(Fields<Position>& f) {
  f("userId", &Position::PlayerId);
  f("characterName", &Position::Name);
  f("playerRank", &Position::Rank);
  f("instance", &Position::Instance);
  f("when", &Position::When);
  f("userName", &Position::UserName);
  f("avgStarRating", &Position::Average);
  f("pilotID", &Position::Pilot);
  f("guardID", &Position::Guard);
  f("teams", &Position::Team);
  f("playerLevel", &Position::Level);
}

std::string Position::NameWithoutNumber() const {
  return backend::NameWithoutNumber(Name);
}

}  // namespace corvane::challenges
