// The records of the tutorial's first battle, as this backend's resolver fights the two squads of
// content/sparring.yaml. The game plays them from assets/Battles/; tests/tools/write_tutorial_battles writes them anew
// after a change.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/codec.h"
#include "game/battle/flow/model/battle_data.h"
#include "support/test_backend.h"

namespace corvane::server {

inline constexpr std::string_view TutorialBattlesFolder = CORVANE_SOURCE_DIR "/assets/Battles/";

/// Each file's name without ".json", and its text.
inline std::vector<std::pair<std::string, std::string>> MakeTutorialBattles() {
  /// The units that the player places in the first formation.
  constexpr std::size_t placedByPlayer = 2;
  test::TestBackend backend;
  auto& ada = backend.NewPlayer();
  const Json staged = ada.Ok("stage-battle", R"({"attackers": "tutorial-squad", "defenders": "tutorial-opponent",
                                                 "seed": 7})")
                          .at("battle");
  auto record = FromJson<battle::BattleData>(staged);
  if (record.WinningTeam != 0) throw std::runtime_error("the tutorial's battle is lost");
  record.BattleID = "tutorial_battle";

  Json squad = ToJson(*record.BattleSetUpData.AttackingSquad);
  auto& units = squad.at("units").as_array();
  if (units.size() != 4) throw std::runtime_error("the tutorial's squad does not have four units");
  for (std::size_t i = units.size() - placedByPlayer; i < units.size(); ++i) units[i].as_object().erase("locationData");

  const auto text = [](const Json& json) { return WriteJson(json, JsonStyle::Indented) + "\n"; };
  return {{"tutorial_battle", text(ToJson(record))},
          {"tutorial_squad", text(squad)},
          {"tutorial_opponent", text(JsonObject{{"defensive-squad", ToJson(*record.BattleSetUpData.DefendingSquad)}})}};
}

}  // namespace corvane::server
