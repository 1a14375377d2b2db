/*
 * Maps the backend's character record, with its timers and defensive squads, to JSON keys.
 * `Character::Update` later merges part of the result into the client's picture.
 */
#include "game/backend/model/character_data.h"

#include "core/fields.h"

namespace corvane::backend {

// The key names the leaderboard that the squad defends on, and its value is a single optional
// number.
void DefensiveSquads::Describe(Fields<DefensiveSquads>& f) {
  f("LB_arenaLeaderboard", &DefensiveSquads::ArenaLeaderboard);
}

void GsTimer::Describe(Fields<GsTimer>& f) {
  f("last_use", &GsTimer::LastUse);
  f("uses", &GsTimer::Uses);
}

// Several keys differ from their members: "maxSquads" fills `AvailableSquadsCount`, "displayName"
// fills `Name` and "reservations" fills one optional `Reservation`. Keep the key when a member is
// renamed.
void CharacterData::Describe(Fields<CharacterData>& f) {
  f("created", &CharacterData::CreatedDate);
  f("instance", &CharacterData::Instance);
  f("lastPlay", &CharacterData::LastPlayDate);
  f("level", &CharacterData::Level);
  f("xpToNextLevel", &CharacterData::XpToNextLevel);
  f("team", &CharacterData::Team);
  f("clipsTotal", &CharacterData::ClipsTotal);
  f("maxSquads", &CharacterData::AvailableSquadsCount);
  f("maxUnitPerSquad", &CharacterData::MaxUnitPerSquad);
  f("balances", &CharacterData::Balances);
  f("sourceTimers", &CharacterData::SourceTimers);
  f("displayName", &CharacterData::Name);
  f("lbHistory", &CharacterData::LeaderboardHistory);
  f("templateSquads", &CharacterData::TemplateSquads);
  f("battleSquads", &CharacterData::BattleSquads);
  f("defensiveSquads", &CharacterData::DefensiveSquads);
  f("inventory", &CharacterData::InventoryData);
  f("reservations", &CharacterData::Reservation);
  f("dropTableGroupCounters", &CharacterData::DropTableGroupCounter);
}

}  // namespace corvane::backend
