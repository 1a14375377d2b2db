/*
 * Describes the entries of the battle list and derives two display values from them: a shortened
 * player name and a local creation time.
 */
#include "game/battle/flow/model/battle_summary.h"

#include "core/fields.h"
#include "game/app/model/date_time_helper.h"
#include "game/backend/model/character_name.h"

namespace corvane::battle {

void PlayerSummary::Describe(Fields<PlayerSummary>& f) {
  f("playerID", &PlayerSummary::PlayerID);
  f("name", &PlayerSummary::Name);
  f("level", &PlayerSummary::Level);
  f("rankBefore", &PlayerSummary::RankBefore);
  f("team", &PlayerSummary::Team);
  f("average", &PlayerSummary::Average);
}

void BattleSummary::Describe(Fields<BattleSummary>& f) {
  f("battleID", &BattleSummary::BattleID);
  f("lbShortCode", &BattleSummary::LbShortCode);
  f("winningPlayerID", &BattleSummary::WinningPlayerID);
  f("createdAt", &BattleSummary::CreatedAtTimestamp);
  f("attacker", &BattleSummary::Attacker);
  f("defender", &BattleSummary::Defender);
}

std::string PlayerSummary::NameWithoutNumber() const {
  // The qualifier is needed, since the unqualified name would find this member instead of the free
  // function.
  return backend::NameWithoutNumber(Name);
}

Instant BattleSummary::CreatedAt(const Clock& clock) const {
  const Instant time = app::DateTimeHelper::ToDateTime(CreatedAtTimestamp, false);
  // The offset is looked up for the battle's own time, not for now, so a daylight saving change
  // since then does not shift it. With an offset of two hours, 12:00 becomes 14:00.
  return time + clock.UtcOffset(time);
}

}  // namespace corvane::battle
