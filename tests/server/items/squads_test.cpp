/*
 * Checks how squads are stored, fielded and validated. The fixture reads the template squad with
 * Stored, changes one member with With and sends the result through Submit or SAVE_BATTLE_SQUAD;
 * Fighting then shows the squad that would take the field. Stored and Fighting can differ, because
 * a unit may be stored incomplete but not fielded so. An added operation exposes TransformPiece,
 * to show what happens to fitted pieces when an item changes.
 */
#include "server/items/squads.h"

#include "core/fields.h"
#include "server/frame/request.h"
#include "support/json_matchers.h"
#include "support/test_backend.h"

namespace corvane::server {
namespace {

using test::HasJson;

// Makes TransformPiece reachable as an event of the test client, with the piece named by its
// equipmentID or by item and level.
void AddTransform(Registry& registry) {
  registry.Operation("transform", [](Request& request) {
    TransformPiece(request, request.GetPlayer(), request.Read<items::ItemData>("piece"), request.Int("item"),
                   request.Int("level"));
  });
}

/// Past the tutorial, the player has Sentinel with Juno and Bulwark with Brandt, and a spare laser (302) and phase
/// weave (403).
class Squads : public testing::Test {
 protected:
  Json Stored() {
    // The location has to be asked for; tests that send these units back need the tiles in them.
    return _ada.Ok("GET_TEMPLATE_SQUADS", R"({"INCLUDE_LOCATION": "true"})").at("squads").at(0).at("units");
  }
  Json Fighting() {
    return _ada.Ok("GET_SAVED_SQUADS", R"({"BATTLE_SHORTCODE": "arenaLeaderboard"})")
        .at("savedSquads")
        .at(0)
        .at("units");
  }
  // The units are written to a string first and the request around it second, because the event
  // takes UNITS as JSON text. Submit does the same with UPDATED_SQUAD.
  static std::string AsUnits(const Json& units) { return WriteJson(JsonObject{{"UNITS", WriteJson(units)}}); }
  Json Submit(const Json& units) {
    return _ada.Ok("SUBMIT_TEMPLATE_SQUAD",
                   WriteJson(JsonObject{{"UPDATED_SQUAD", WriteJson(JsonObject{{"units", units}})}}));
  }
  /// The stored units with one member of one of them replaced.
  Json With(size_t unit, std::string_view member, std::string_view value) {
    // The units are read from the server at each call, so changes made by earlier calls do not
    // pile up unless they were saved.
    Json units = Stored();
    units.at(unit).as_object()[member] = ParseJson(value);
    return units;
  }

  test::TestBackend _backend{{.Extend = &AddTransform}};
  test::TestClient& _ada = _backend.NewPlayer();
};

TEST_F(Squads, ASwappedPieceGetsANewIdAndFightsAtOnce) {
  const Json before = Stored();
  const Json answer = Submit(With(0, "weaponID", R"({"itemID": 302, "level": 1})"));
  EXPECT_THAT(answer, HasJson(R"({"response": {"invalid-unit-log": []}})"));
  const Json& unit = answer.at("currentSquad").at("units").at(0);
  // The fitted laser is identified by a new equipmentID, while the untouched core keeps the one it
  // had.
  EXPECT_NE(unit.at("weaponID").at("equipmentID"), before.at(0).at("weaponID").at("equipmentID"));
  EXPECT_EQ(unit.at("coreID"), before.at(0).at("coreID"));
  EXPECT_THAT(Fighting(), HasJson(R"([{"weaponID": {"itemID": 302, "level": 1}, "specialAttackIDs": [11],
    "locationData": {"0": {"row": 1, "col": 1}}}, {"unitIndex": 1}])"));
}

TEST_F(Squads, AUnitThatLacksAPieceSitsOutAndKeepsItsTile) {
  const Json whole = Stored();
  Submit(With(0, "coreID", "null"));
  // Without its core the first unit is left out, and the second, with guard 32, moves up to
  // unitIndex 0. Submitting the whole units again brings both back.
  EXPECT_THAT(Fighting(), HasJson(R"([{"unitIndex": 0, "guardID": {"itemID": 32}}])"));
  Submit(whole);
  EXPECT_EQ(Fighting().as_array().size(), 2);
}

TEST_F(Squads, WhatIsNotHeldIsLoggedAndNothingIsSaved) {
  struct Case {
    const char* Slot;
    const char* Piece;
    const char* Additional;
  };
  const Json before = Stored();
  // The cases differ in why they fail: 303 is not held, 302 is held at level 1 but not 7, and 403
  // is held but is no weapon. The log repeats the itemID that was sent, or null when the piece
  // gave only an equipmentID.
  for (const Case& each : {Case{"weaponID", R"({"itemID": 303, "level": 1})", R"({"itemID": 303})"},
                           {"weaponID", R"({"itemID": 302, "level": 7})", R"({"itemID": 302})"},
                           {"weaponID", R"({"itemID": 301, "level": 1})", R"({"itemID": 301})"},
                           {"weaponID", R"({"itemID": 403, "level": 1})", R"({"itemID": 403})"},
                           {"weaponID", R"({"equipmentID": "forged"})", R"({"itemID": null})"},
                           {"pilotID", R"({"itemID": 1})", R"({"itemID": 1})"},
                           {"guardID", R"({"itemID": 64})", R"({"itemID": 64})"},
                           {"guardID", R"({"itemID": 1032})", R"({"itemID": 1032})"}}) {
    SCOPED_TRACE(each.Piece);
    const Json units = With(1, each.Slot, each.Piece);
    EXPECT_THAT(Submit(units).at("response").at("invalid-unit-log"),
                HasJson(fmt::format(R"([{{"unitIndex": 1, "additional": {}}}])", each.Additional)));
    EXPECT_THAT(_ada.Ok("SAVE_BATTLE_SQUAD", AsUnits(units)),
                HasJson(R"({"squadSaved": false, "invalidUnitLog": [{"unitIndex": 1}]})"));
    // Compared after both events, so neither the template nor the battle squad event may have
    // stored the bad units.
    EXPECT_EQ(Stored(), before);
  }
  EXPECT_THAT(Submit(With(1, "guardID", "null")).at("response").at("invalid-unit-log"),
              HasJson(R"([{"additional": {"message": "unit-requires-guard"}}])"));
}

TEST_F(Squads, ABattleSquadNeedsWholeUnitsOnTilesOfTheirOwn) {
  const Json before = Stored();
  const auto refusal = [&](const Json& units) { return _ada.Refusal("SAVE_BATTLE_SQUAD", AsUnits(units)); };
  EXPECT_EQ(refusal(JsonArray()), "invalid-squad-setup");
  // Five copies also share a tile, yet the answer is about the setup: the number of units is
  // judged before the layout.
  EXPECT_EQ(refusal(JsonArray(5, before.at(0))), "invalid-squad-setup");
  EXPECT_EQ(refusal(With(1, "sensorID", "null")), "invalid-squad-setup");
  EXPECT_EQ(refusal(With(1, "locationData", "{}")), "invalid-squad-setup");
  // Row 1, column 1 is the first unit's tile, so this fails on the layout although the unit itself
  // is whole.
  EXPECT_EQ(refusal(With(1, "locationData", R"({"0": {"row": 1, "col": 1}})")), "invalid-squad-layout");
  // Free tiles where this unit may not stand are no refusal: the event succeeds, reports that
  // nothing was saved and names item 11 in the log.
  for (const char* tile : {R"({"0": {"row": 0, "col": 2}})", R"({"0": {"row": 3, "col": 0}})"}) {
    EXPECT_THAT(
        _ada.Ok("SAVE_BATTLE_SQUAD", AsUnits(With(1, "locationData", tile))),
        HasJson(R"({"squadSaved": false, "invalidUnitLog": [{"additional": {"ItemDataId": {"itemID": 11}}}]})"));
  }
  EXPECT_EQ(Stored(), before);
}

TEST_F(Squads, ABattleSquadTakesFreshlyFittedPiecesFromTheReserves) {
  Json unit = With(0, "armourID", R"({"itemID": 402})").at(0);
  // The core is now named by its equipmentID and the armour by its itemID alone; the server has to
  // fill in the rest from what the player holds.
  unit.at("coreID").as_object().erase("itemID");
  EXPECT_THAT(_ada.Ok("SAVE_BATTLE_SQUAD", AsUnits(JsonArray(1, unit))), HasJson(R"({"squadSaved": true})"));
  // The second unit was not sent, so it loses its tile and its armour but keeps its core.
  EXPECT_THAT(Stored(), HasJson(R"([{"armourID": {"itemID": 402, "level": 1}, "coreID": {"itemID": 501}},
    {"armourID": null, "coreID": {"itemID": 501}, "locationData": {"0": null}}])"));
}

TEST_F(Squads, ATransformedPieceStaysFittedAndAFreeCopyGoesFirst) {
  const Json fitting = Stored().at(1).at("coreID").at("equipmentID");
  // Both units wear a core of item 501, so the equipmentID decides which one changes: the second
  // rises to level 5 and the first stays at level 1.
  _ada.Ok("transform",
          fmt::format(R"({{"piece": {{"equipmentID": {}}}, "item": 501, "level": 5}})", WriteJson(fitting)));
  // Named by item and level, the spare laser is transformed, and the one that is fitted stays at
  // level 1.
  _ada.Ok("transform", R"({"piece": {"itemID": 302, "level": 1}, "item": 302, "level": 3})");
  _ada.Ok("transform", R"({"piece": {"itemID": 53}, "item": 1053, "level": 1})");
  EXPECT_THAT(Fighting(), HasJson(R"([{"guardID": {"itemID": 1053}, "coreID": {"level": 1}},
    {"coreID": {"level": 5}, "weaponID": {"level": 1}}])"));
  // The transformed piece keeps its equipmentID, which is what keeps it fitted to the unit.
  EXPECT_EQ(Stored().at(1).at("coreID").at("equipmentID"), fitting);
  EXPECT_EQ(_ada.Refusal("transform", R"({"piece": {"equipmentID": "x"}, "item": 1, "level": 1})"),
            "invalid-equipmentID");
  EXPECT_EQ(_ada.Refusal("transform", R"({"piece": {"itemID": 303}, "item": 303, "level": 2})"),
            "insufficient-balance");
}

TEST_F(Squads, UnitStatsComeFromTheContent) {
  const Json list = _ada.Ok("GET_UNIT_STATS", R"({"UNITS":
    "[{\"unitIndex\": 3, \"guardID\": {\"itemID\": 53}, \"armourID\": {\"itemID\": 401, \"level\": 5}}]"})")
                        .at("unitStatList");
  EXPECT_EQ(list.at(0).at("unitIndex"), 3);
  // Level 5 is four steps above level 1, hence 4 * 0.06; the whole product is 440 * 1.34 * 1.1 =
  // 648.56. The unit is described entirely in the request, and its unitIndex of 3 comes back
  // although it is first in the list.
  EXPECT_NEAR(list.at(0).at("stats").at("health").to_number<double>(), 440 * (1 + 4 * 0.06 + 0.1) * 1.1, 0.01);
  EXPECT_EQ(_ada.Refusal("GET_UNIT_STATS", R"({"UNITS": "[{\"coreID\": {\"itemID\": 999}}]"})"), "invalid-itemID");
}

}  // namespace
}  // namespace corvane::server
