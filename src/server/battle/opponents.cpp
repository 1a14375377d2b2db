/*
 * Builds squads that can fight from the opponents in the content, rates them, and joins squads to
 * the resolver. Units rest as JSON text and become fresh records for each squad, which are then
 * numbered and completed with the catalogue. A fight turns both squads into lineups, resolves them
 * and adds the squads to the finished record.
 */
#include "core/codec.h"
#include "core/fields.h"
#include "server/battle/battles.h"
#include "server/battle/lineup.h"
#include "server/battle/resolver.h"
#include "server/frame/content.h"
#include "server/frame/refusal.h"
#include "server/items/catalogue.h"

namespace corvane::server {

ContentUnits::ContentUnits(const std::vector<guards::Unit>& units) : _text(WriteJson(ToJson(units))) {}

std::vector<guards::Unit> ContentUnits::Records() const {
  return FromJson<std::vector<guards::Unit>>(ParseJson(_text));
}

void Opponent::Describe(Fields<Opponent>& f) {
  f("name", &Opponent::Name);
  f("challengeID", &Opponent::ChallengeID);
  f("squadName", &Opponent::SquadName);
  f("units", &Opponent::Units);
}

Shared<guards::Squad> SquadOf(const Opponent& opponent, const Content& content) {
  const Catalogue catalogue(content);
  guards::Squad squad{.Name = opponent.SquadName, .IsPIBS = true};
  // The records are made anew on each call, so completing a unit does not alter the content.
  for (guards::Unit unit : opponent.Units.Records()) {
    // The size before the push is the next free index, so units are numbered 0, 1, 2 in content
    // order.
    unit.Index = static_cast<int>(squad.Units.size());
    catalogue.Complete(unit);
    squad.Units.push_back(Share(std::move(unit)));
  }
  // Chosen last, because it compares the power of units that are all in the squad and completed.
  squad.SignatureUnitIndex = items::HighestPowerUnitIndex(squad, catalogue);
  return Share(std::move(squad));
}

Shared<guards::Squad> SquadOfChallenge(int challengeId, const Content& content) {
  return SquadOf(OrRefuse(content.Find(Opponent::Collection, &Opponent::ChallengeID, challengeId), Errors::InvalidData),
                 content);
}

int PowerOf(const guards::Squad& squad, const Content& content) {
  int power = 0;
  for (const auto& unit : squad.Units) power += items::TotalPower(*unit, Catalogue(content));
  return power;
}

float AverageStarsOf(const guards::Squad& squad, const Content& content) {
  float stars = 0;
  for (const auto& unit : squad.Units)
    stars += items::UnitStarRating(*unit, squad.IsPIBS.value_or(false), Catalogue(content));
  // An empty squad averages 0 instead of dividing by zero.
  return squad.Units.empty() ? 0 : stars / static_cast<float>(squad.Units.size());
}

battle::BattleData Fight(const guards::Squad& attackers, const guards::Squad& defenders, std::uint64_t seed,
                         const Content& content) {
  // The resolver sees only lineups, so its record lacks the squads until they are added here. The
  // same squads, seed and content give the same course of battle.
  battle::BattleData record = ResolveBattle(LineupOf(attackers, content), LineupOf(defenders, content), seed);
  record.BattleSetUpData.AttackingSquad = Share(attackers);
  record.BattleSetUpData.DefendingSquad = Share(defenders);
  return record;
}

}  // namespace corvane::server

void corvane::Codec<corvane::server::ContentUnits>::Read(server::ContentUnits& units, const Json& json,
                                                         ReadContext& context) {
  // Read whole once, so that a fault is found, and named, as the content is read.
  std::vector<guards::Unit> records;
  Codec<std::vector<guards::Unit>>::Read(records, json, context);
  // Keeps the text of the source JSON; the parsed records are dropped once they have served as the
  // check.
  units._text = WriteJson(json);
}

corvane::Json corvane::Codec<corvane::server::ContentUnits>::Write(const server::ContentUnits& units) {
  return ParseJson(units._text);
}
