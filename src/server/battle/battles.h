#pragma once

// Reserving and fighting battles, and how the areas that offer battles take part.
//
// The arena calls `Reserve` from its own event. Quests and calendar challenges share ACCEPT_CHALLENGE and AUTO_WIN,
// and claim a request in their `ChallengeWanted` hook. Each then settles its own battles in a `BattleFought` hook.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/codec_fwd.h"
#include "core/json.h"
#include "game/battle/flow/model/battle_data.h"
#include "game/guards/model/squad.h"

namespace corvane::server {

class Content;
class Player;
class Request;

/// Units as a collection of the content lists them. A unit record is large and the content names hundreds of units, so
/// they are kept as their text, checked when they are read, and made into records for each squad that is asked for.
class ContentUnits {
 public:
  ContentUnits() = default;
  explicit ContentUnits(const std::vector<guards::Unit>& units);

  [[nodiscard]] std::vector<guards::Unit> Records() const;

 private:
  friend struct Codec<ContentUnits>;

  std::string _text = "[]";
};

/// A document of "Opponents": a squad that the backend keeps.
struct Opponent {
  static constexpr std::string_view Collection = "Opponents";
  static void Describe(Fields<Opponent>& f);

  /// For journeys, and to tell the documents apart.
  std::string Name;
  int ChallengeID = 0;
  /// What the player is shown.
  std::string SquadName;
  ContentUnits Units;
};

/// The units as a squad that can fight: numbered from 0 and with their stats.
[[nodiscard]] Shared<guards::Squad> SquadOf(const Opponent& opponent, const Content& content);
/// Refuses the request when no opponent has this challenge id.
[[nodiscard]] Shared<guards::Squad> SquadOfChallenge(int challengeId, const Content& content);
[[nodiscard]] int PowerOf(const guards::Squad& squad, const Content& content);
[[nodiscard]] float AverageStarsOf(const guards::Squad& squad, const Content& content);

/// Resolves a battle between two complete squads, and puts them into its record.
[[nodiscard]] battle::BattleData Fight(const guards::Squad& attackers, const guards::Squad& defenders,
                                       std::uint64_t seed, const Content& content);

/// What a battle is about. It is stored with the reservation.
struct BattleTerms {
  static void Describe(Fields<BattleTerms>& f);

  /// The area that offered it, such as "quest"; hooks pass over the battles of other kinds.
  std::string Kind;
  /// A win rolls this challenge's drop table, for as long as its counter has uses left. 0 for none.
  int ChallengeId = 0;
  /// Whatever the area wants to know again when the battle is fought.
  JsonObject Details;
};

/// Reserves a battle in place of any open reservation of the sender, and answers "reservationData".
void Reserve(Request& request, BattleTerms terms, Shared<guards::Squad> defenders);

/// Raised by ACCEPT_CHALLENGE and AUTO_WIN. The area whose attribute the request carries checks that the challenge is
/// the right one and open (and for an automatic win, that it has three stars), and sets `Terms.Kind` and `Details`.
/// A request that nobody claims is refused.
struct ChallengeWanted {
  Player& Who;
  bool IsAutoWin;
  BattleTerms& Terms;
};

/// Raised before a reserved battle is fought, for an area to refuse it or to charge for it.
struct BattleStarting {
  Player& Who;
  const BattleTerms& Terms;
  const guards::Squad& Attackers;
};

/// Raised after a battle and its drops, and once for each automatic win, which has three stars and no record.
struct BattleFought {
  Player& Who;
  const BattleTerms& Terms;
  int Stars;
  const battle::BattleData* Record;

  [[nodiscard]] bool IsWon() const { return Stars > 0; }
};

}  // namespace corvane::server

template <>
struct corvane::Codec<corvane::server::ContentUnits> {
  static void Read(server::ContentUnits& units, const Json& json, ReadContext& context);
  static Json Write(const server::ContentUnits& units);
};
