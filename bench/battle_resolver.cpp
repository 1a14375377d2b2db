/*
 * Times the server's fight between two squads from the packaged content, and then the trip of such
 * a record to JSON text and back.
 */
#include "core/codec.h"
#include "figures.h"
#include "platform/folders.h"
#include "server/battle/battles.h"
#include "server/frame/content.h"

namespace corvane::bench {

CORVANE_FIGURES(BattleResolver) {
  const server::Content content(platform::PackagedDataFolder() / "baked/collections");
  const auto squad = [&](std::string_view name) {
    return server::SquadOf(*content.Find(server::Opponent::Collection, &server::Opponent::Name, name), content);
  };
  const auto red = squad("red-3");
  const auto blue = squad("blue-3");

  battle::BattleData record;
  // Counts up before each fight, so the warm-up takes seed 1 and the 51 measured runs seeds 2 to
  // 52.
  std::uint64_t seed = 0;
  Report("battle.resolve", MedianMilliseconds([&] { record = server::Fight(*red, *blue, ++seed, content); }), "ms", 2);
  // Works on the record of the last fight, so it has to come after the figure above.
  Report("battle.record_round_trip",
         MedianMilliseconds([&] { record = FromJsonText<battle::BattleData>(ToJsonText(record)); }), "ms", 20);
}

}  // namespace corvane::bench
