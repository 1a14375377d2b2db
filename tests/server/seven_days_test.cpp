// A scripted player who takes the obvious path through the real content, on the simulated clock: quests, squads,
// levels, sources, dailies and the rewards along the way. It proves the campaign and the feature gates reachable in a
// week of play without a dead end, and that this much training does not carry a squad through the hardest quests.

#include <map>
#include <optional>
#include <set>

#include <gtest/gtest.h>

#include "game/items/model/gs_item.h"
#include "platform/folders.h"
#include "server/frame/content.h"
#include "server/items/catalogue.h"
#include "support/test_backend.h"

namespace corvane::server {
namespace {

using items::ItemCategory;

constexpr int Days = 7;
// Six sessions three hours apart fill 18 hours, and the test adds the other 6 as the night.
constexpr int SessionsADay = 6;
constexpr auto SessionGap = std::chrono::hours(3);
constexpr int TriesAQuest = 3;
constexpr int PlayerTeam = 0;

// Pairs each category with the key of its piece in a unit's JSON. A unit is whole when all six are
// filled. Guards and pilots are unlocked and upgraded by events of their own, so the levelling
// code skips them.
constexpr std::array Slots{std::pair{ItemCategory::Guard, "guardID"},   std::pair{ItemCategory::Pilot, "pilotID"},
                           std::pair{ItemCategory::Weapon, "weaponID"}, std::pair{ItemCategory::Armour, "armourID"},
                           std::pair{ItemCategory::Core, "coreID"},     std::pair{ItemCategory::Sensor, "sensorID"}};

// 501 gives 0, 655 gives 1 and 711 gives 2, as the division drops the line and the quest.
int DifficultyOf(int quest) {
  return quest / 100 - 5;
}

std::string About(int quest) {
  const JsonObject details{
      {"questLineID", quest / 10}, {"questID", quest}, {"requirementIndex", 0}, {"diffLevel", DifficultyOf(quest)}};
  JsonObject all = details;
  all["challengeID"] = quest;
  all["questDetails"] = details;
  all["amount"] = 1;
  return WriteJson(all);
}

std::string Attributes(JsonObject object) {
  return WriteJson(object);
}

// Plays through the same events that a client sends, and asks the backend for its state again
// instead of keeping a copy. It holds a reference to a client that the backend made, so the
// backend must outlive it.
class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(test::TestBackend& backend)
      : _content(platform::PackagedDataFolder() / "baked/collections"),
        _catalogue(_content),
        _client(backend.NewPlayer()) {}

  /// One sitting: everything on the path that can be done now. Whether the squad or the campaign got anywhere: a
  /// reward, a source or an arena battle alone does not count.
  bool PlaySession() {
    // Taken before the rewards, so that a level gained from them counts as progress even when no
    // quest is won.
    const int level = Level();
    // Rewards come first so that this session can spend them, and again at the end for what its
    // battles have completed.
    CollectRewards();
    OpenFreeSources();
    bool progressed = Equip();
    // The operator |= still calls its right side when progress was already made. With || the later
    // steps would be skipped.
    progressed |= LevelPieces();
    progressed |= PlayQuests();
    FightInArena();
    // A second round spends what the quests and the arena have just paid.
    progressed |= LevelPieces();
    CollectRewards();
    return progressed || Level() > level;
  }

  int Level() { return static_cast<int>(_client.Ok("inspect").at("level").to_number<int>()); }

  /// The quests of every line of that difficulty, in order, with whether each is complete.
  std::vector<std::pair<int, bool>> Campaign(int difficulty) {
    std::vector<std::pair<int, bool>> quests;
    const Json lines = _client.Ok("GET_QUESTLINES", Attributes({{"diffLevel", difficulty}}));
    for (const Json& collection : lines.at("questLines").as_array()) {
      // Collections of another difficulty are passed over, so the result holds the one that was
      // asked for.
      if (collection.at("currLevel") != difficulty) continue;
      // The answer groups lines by their state, not by their place in the campaign. Collecting
      // them in a map by line ID puts them back in order, each with its quest IDs and the set of
      // those complete.
      std::map<int, std::pair<std::vector<int>, std::set<int>>> byLine;
      for (const char* group : {"openQuestLines", "activeQuestLines", "endedQuestLines"}) {
        for (const Json& line : collection.at(group).as_array()) {
          auto& [ids, complete] = byLine[static_cast<int>(line.at("questLineID").to_number<int>())];
          for (const Json& id : line.at("questIDs").as_array()) ids.push_back(static_cast<int>(id.to_number<int>()));
          for (const auto& [key, quest] : line.at("quests").as_object()) {
            if (quest.at("complete") == true) complete.insert(static_cast<int>(quest.at("questID").to_number<int>()));
          }
        }
      }
      for (const auto& [line, state] : byLine) {
        // A quest without an entry in the line's "quests" is not in the set, and so counts as not
        // complete.
        for (const int id : state.first) quests.emplace_back(id, state.second.contains(id));
      }
    }
    return quests;
  }

  bool HasFinished(int difficulty) {
    const auto quests = Campaign(difficulty);
    // all_of is true for an empty list, so a difficulty with no quests listed has to be ruled out
    // first.
    return !quests.empty() && std::ranges::all_of(quests, [](const auto& quest) { return quest.second; });
  }

  /// The features that the content lists and the player's level does not open yet.
  std::vector<std::string> ClosedFeatures() {
    const int level = Level();
    std::vector<std::string> closed;
    for (const Json& feature : _content.All<Json>("Features")) {
      // A feature opens at its minLevel: with a minimum of 10 it is closed at level 9 and open at
      // 10.
      if (feature.at("minLevel").to_number<int>() > level) closed.emplace_back(feature.at("name").as_string());
    }
    return closed;
  }

  /// Fights one battle for the quest, as the game does after its formation screen.
  bool Fight(int quest) {
    // The quest has to be open already, since the battle is started with the reservation that this
    // answer gives.
    const Json reservation = _client.Ok("ACCEPT_CHALLENGE", About(quest)).at("reservationData").at("reservationID");
    const Json fought = _client.Ok("CONFIRM_BATTLE_START", Attributes({{"BATTLE_RESERVATION_ID", reservation}}));
    return fought.at("winningTeam") == PlayerTeam;
  }

  test::TestClient& Client() { return _client; }

  /// The level, the next quest, the wallet and each placed unit's pieces, for a failure to show.
  std::string Summary() {
    std::string text = fmt::format("level {}", Level());
    const auto campaign = Campaign(0);
    // Searches for the first pair whose second part is false, which is the first quest not
    // complete. At the end of the list, Easy is done and no next quest is shown.
    if (const auto next = std::ranges::find(campaign, false, &std::pair<int, bool>::second); next != campaign.end()) {
      text += fmt::format(", next quest {}", next->first);
    }
    text += ", " + WriteJson(Wallet());
    for (const Json& unit : Units()) {
      if (!IsPlaced(unit)) continue;
      text += "\n  ";
      for (const auto& [category, slot] : Slots) {
        // Prints item and level together, so item 12 at level 3 reads "12@3".
        text += fmt::format(" {}@{}", unit.at(slot).at("itemID").to_number<int>(),
                            unit.at(slot).at("level").to_number<int>());
      }
      text += fmt::format(", power {}", unit.at("unitPowerLevel").to_number<double>());
    }
    return text;
  }

 private:
  /// The answer's data; none when the event was refused.
  std::optional<Json> Answer(std::string_view event, const JsonObject& attributes) {
    const auto answer = _client.Send(platform::BackendRequest::LogEvent(event, attributes));
    // An accepted event without data also gives none, so a caller may read the result without
    // checking further.
    if (answer.Errors || !answer.ScriptData) return std::nullopt;
    return *answer.ScriptData;
  }

  /// Whether the event went through.
  bool Try(std::string_view event, const JsonObject& attributes) {
    // Turns a refusal into a plain false. Many loops here rely on it: they repeat an event until
    // the backend says no.
    return _client.Refusal(event, Attributes(attributes)) == "(accepted)";
  }

  JsonObject Wallet() { return _client.Ok("inspect").at("wallet").as_object(); }

  /// Held counts by item and level.
  std::map<std::pair<int, int>, int> Held() {
    std::map<std::pair<int, int>, int> held;
    for (const Json& stack : _client.Ok("inspect").at("items").as_array()) {
      // Stacks of the same item and level are added up, so two stacks of 3 and 4 count as 7.
      held[{static_cast<int>(stack.at("itemID").to_number<int>()),
            static_cast<int>(stack.at("level").to_number<int>())}] +=
          static_cast<int>(stack.at("itemCount").to_number<int>());
    }
    return held;
  }

  JsonArray Units() {
    // The location has to be asked for, because IsPlaced reads it from these units.
    return _client.Ok("GET_TEMPLATE_SQUADS", R"({"INCLUDE_LOCATION": "true"})")
        .at("squads")
        .at(0)
        .at("units")
        .as_array();
  }

  bool SubmitUnits(const JsonArray& units) {
    // The squad travels as JSON text inside the attributes, so it is written out twice. The whole
    // list is sent, and one invalid unit makes the result false.
    const Json answer =
        _client.Ok("SUBMIT_TEMPLATE_SQUAD", Attributes({{"UPDATED_SQUAD", WriteJson(JsonObject{{"units", units}})}}));
    return answer.at("response").at("invalid-unit-log").as_array().empty();
  }

  static bool IsPlaced(const Json& unit) {
    const Json* tiles = unit.as_object().if_contains("locationData");
    // The location, its "0" entry or the tile may be missing or null for a unit that sits out, so
    // each is tested before it is read.
    const Json* tile = tiles && tiles->is_object() ? tiles->as_object().if_contains("0") : nullptr;
    return tile && tile->is_object();
  }

  ItemCategory CategoryOf(int itemId) const { return _catalogue.Item(itemId).Category(); }
  int StarOf(int itemId) const {
    const auto chain = _catalogue.Chain(itemId);
    // The star is the item's place in its upgrade chain, with 0 for the first. The item must be in
    // that chain, or the result would be the chain's length.
    return static_cast<int>(std::ranges::find(chain, itemId) - chain.begin());
  }

  /// Guards and pilots whose shards are enough, and new units for the free guards, as long as tiles are allowed.
  bool Equip() {
    bool changed = false;
    for (const items::SyncedGSItem& item : _catalogue.Items()) {
      const auto id = item.ItemID.value_or(0);
      // Considers the first item of a chain alone, as the later ones are reached by upgrading and
      // not by unlocking.
      if (!item.IsPilotOrGuard() || !item.UnlockCost || _catalogue.Chain(id).front() != id) continue;
      // Read again for each item, because an unlock just before may have spent shards.
      const auto held = Held();
      const auto shards = held.find({static_cast<int>(item.UnlockCost->ItemID), 1});
      if (shards == held.end() || shards->second < item.UnlockCost->ItemCount) continue;
      changed |= Try("UNLOCK_UNIQUE_ITEM", {{"itemID", id}});
    }
    // Units are added after the unlocks, which may have supplied the guard or pilot that a new
    // unit lacked.
    changed |= AddUnits();
    for (const Json& unit : Units()) {
      if (!IsPlaced(unit)) continue;
      for (const char* slot : {"guardID", "pilotID"}) {
        while (Try("UPGRADE_UNIQUE_ITEM", {{"itemID", unit.at(slot).at("itemID")}})) changed = true;
      }
    }
    return changed;
  }

  // Four units are allowed from the start, and one more for each "unit_" feature that the level
  // has reached. With two of those reached, the answer is 6.
  int MostUnits() {
    const int level = Level();
    int most = 4;
    for (const Json& feature : _content.All<Json>("Features")) {
      const std::string_view name = feature.at("name").as_string();
      if (name.starts_with("unit_") && feature.at("minLevel").to_number<int>() <= level) ++most;
    }
    return most;
  }

  /// The strongest free piece of each category, by its star and then its level.
  std::map<ItemCategory, std::pair<int, int>> FreePieces(const JsonArray& units) {
    auto held = Held();
    for (const Json& unit : units) {
      for (const auto& [category, slot] : Slots) {
        const Json* piece = unit.as_object().if_contains(slot);
        if (!piece || !piece->is_object() || !piece->as_object().contains("itemID")) continue;
        const int id = static_cast<int>(piece->at("itemID").to_number<int>());
        // Pieces without a level, as BuildUnit writes guards and pilots, are counted off at level
        // 1.
        const int level =
            piece->as_object().contains("level") ? static_cast<int>(piece->at("level").to_number<int>()) : 1;
        // Fitted pieces are taken off the held counts, so what stays above zero is free. A piece
        // not found in the counts goes to -1 here and is skipped below.
        --held[{id, level}];
      }
    }
    std::map<ItemCategory, std::pair<int, int>> best;
    for (const auto& [key, count] : held) {
      if (count <= 0) continue;
      const ItemCategory category = CategoryOf(key.first);
      const auto found = best.find(category);
      // Pairs compare by star first and by level on equal stars: star 2 at level 1 beats star 1 at
      // level 30. On a full tie the one found first stays.
      if (found == best.end() ||
          std::pair(StarOf(key.first), key.second) > std::pair(StarOf(found->second.first), found->second.second)) {
        best[category] = key;
      }
    }
    return best;
  }

  static bool IsWhole(const Json& unit) {
    return std::ranges::all_of(Slots, [&](const auto& slot) {
      const Json* piece = unit.as_object().if_contains(slot.second);
      return piece && piece->is_object() && piece->as_object().contains("itemID");
    });
  }

  /// Puts a whole unit that sits out on the first tile that its pilot takes.
  bool PlaceUnit(const JsonArray& units) {
    // The units already on tiles are sent again with each try, because the event saves the squad
    // as a whole.
    JsonArray placed;
    std::set<std::pair<int, int>> taken;
    for (const Json& unit : units) {
      if (!IsPlaced(unit)) continue;
      placed.push_back(unit);
      const Json& tile = unit.at("locationData").at("0");
      taken.emplace(tile.at("row").to_number<int>(), tile.at("col").to_number<int>());
    }
    for (const Json& unit : units) {
      if (IsPlaced(unit) || !IsWhole(unit)) continue;
      for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
          if (taken.contains({row, column})) continue;
          // Each try starts from a fresh copy, so a tile that was turned down leaves no trace in
          // the next one.
          JsonArray tried = placed;
          tried.push_back(unit);
          tried.back().as_object()["locationData"] = JsonObject{{"0", JsonObject{{"row", row}, {"col", column}}}};
          const Json saved = _client.Ok("SAVE_BATTLE_SQUAD", Attributes({{"UNITS", WriteJson(tried)}}));
          // Which tiles a pilot takes is not worked out here: up to nine are tried row by row, and
          // the backend's answer decides.
          if (saved.at("squadSaved") == true) return true;
        }
      }
    }
    return false;
  }

  /// A new unit of the strongest free pieces, which sits out until it is placed.
  bool BuildUnit(JsonArray units) {
    const auto free = FreePieces(units);
    // The index is the number of units so far, which puts the new unit directly after them.
    JsonObject unit{{"unitIndex", units.size()}};
    for (const auto& [category, slot] : Slots) {
      const auto piece = free.find(category);
      // One category without a free piece ends the attempt before anything is sent, so no
      // half-filled unit is stored.
      if (piece == free.end()) return false;
      JsonObject fitted{{"itemID", piece->second.first}};
      if (category != ItemCategory::Guard && category != ItemCategory::Pilot) fitted["level"] = piece->second.second;
      unit[slot] = fitted;
    }
    units.push_back(unit);
    return SubmitUnits(units);
  }

  bool AddUnits() {
    bool added = false;
    // Building and placing take turns: a new unit sits out after one pass and is placed in the
    // next. The units are read again each time, so the count follows what the backend accepted.
    for (JsonArray units = Units(); std::ranges::count_if(units, &IsPlaced) < MostUnits(); units = Units()) {
      if (PlaceUnit(units)) {
        // A whole unit that found no tile stops the loop. Building more would use up pieces on
        // units that also sit out.
        added = true;
      } else if (std::ranges::any_of(units, [](const Json& unit) { return !IsPlaced(unit) && IsWhole(unit); }) ||
                 !BuildUnit(units)) {
        break;
      }
    }
    return added;
  }

  /// Every fitted piece one level at a time, evenly, while the player can pay.
  bool LevelPieces() {
    const int level = Level();
    bool levelled = false;
    // Each pass raises a piece by one level at most, and a pass that raises none ends the loop. At
    // player level 6, pieces at 3 and 5 go to 4 and 6, then the first goes to 5 and to 6. The
    // money is so spread over the squad instead of going to the first piece.
    for (bool more = true; more;) {
      more = false;
      for (const Json& unit : Units()) {
        if (!IsPlaced(unit)) continue;
        for (const auto& [category, slot] : Slots) {
          if (category == ItemCategory::Guard || category == ItemCategory::Pilot) continue;
          const Json& piece = unit.at(slot);
          const int from = static_cast<int>(piece.at("level").to_number<int>());
          // A piece may not pass the player's level, so one that has reached it is left for the
          // star upgrade below.
          if (from >= level) continue;
          if (Try("LEVEL_ITEM", {{"equipmentID", piece.at("equipmentID")}, {"newLevel", from + 1}})) {
            more = levelled = true;
          }
        }
      }
    }
    // A piece at the player's level goes up a star, and starts again at level 1, once its next star is paid for.
    for (const Json& unit : Units()) {
      if (!IsPlaced(unit)) continue;
      for (const auto& [category, slot] : Slots) {
        if (category == ItemCategory::Guard || category == ItemCategory::Pilot) continue;
        const Json& piece = unit.at(slot);
        if (piece.at("level").to_number<int>() < level) continue;
        if (Try("UPGRADE_EQUIPMENT", {{"equipmentID", piece.at("equipmentID")},
                                      {"itemID", piece.at("itemID")},
                                      {"level", piece.at("level")}})) {
          // The new star is not levelled in this call. The next call to LevelPieces does that, and
          // PlaySession makes two.
          levelled = true;
        }
      }
    }
    return levelled;
  }

  /// The next quests of the campaign, from the easiest difficulty that is not finished, until one is lost too often.
  bool PlayQuests() {
    bool won = false;
    // Easy and Medium are the whole path. The third difficulty is left out and is fought
    // separately at the end of the test.
    for (int difficulty = 0; difficulty < 2; ++difficulty) {
      for (const auto& [quest, complete] : Campaign(difficulty)) {
        if (complete) continue;
        // Both events are sent for each quest, as the first of a line opens by joining and the
        // later ones by unlocking. Whichever does not apply may be refused without harm.
        Try("JOIN_QUESTLINE", ParseJson(About(quest)).as_object());
        Try("UNLOCK_QUEST", ParseJson(About(quest)).as_object());
        bool beaten = false;
        for (int attempt = 0; attempt < TriesAQuest && !beaten; ++attempt) beaten = Fight(quest);
        // Later quests wait for this one, so three losses end the session's quests for both
        // difficulties. What was won before still counts.
        if (!beaten) return won;
        // Closing collects the reward and moves the line on to its next quest, so it comes before
        // the next round.
        Try("CLOSE_QUEST", ParseJson(About(quest)).as_object());
        won = true;
      }
    }
    return won;
  }

  /// Arena energy goes on the weakest opponents in reach, for the experience and the dailies.
  void FightInArena() {
    if (!IsOpen("arena")) return;
    for (bool more = true; more;) {
      more = false;
      const Json opponents = _client.Ok("GET_OPPONENTS", R"({"entryCount": 5})").at("data");
      std::optional<std::string> weakest;
      int lowest = 0;
      for (const Json& opponent : opponents.as_array()) {
        const std::string id(opponent.at("userId").as_string());
        const int rank = static_cast<int>(opponent.at("playerRank").to_number<int>());
        // A larger rank number is taken as a weaker opponent. The player may be in the list too
        // and is skipped. The search starts from 0, so a rank of 0 is not picked.
        if (id != _client.Link.UserId() && rank > lowest) {
          weakest = id;
          lowest = rank;
        }
      }
      const auto reserved = weakest ? Answer("REQUEST_BATTLE", {{"OPP_PLAYER_ID", *weakest}}) : std::nullopt;
      // This is the way out of the loop: no opponent is in reach, or the backend refuses the
      // battle, as it does once the energy is spent.
      if (!reserved) return;
      const Json reservation = reserved->at("reservationData").at("reservationID");
      // The winner is not looked at, since a battle counts for the dailies and experience either
      // way.
      _client.Ok("CONFIRM_BATTLE_START", Attributes({{"BATTLE_RESERVATION_ID", reservation}}));
      more = true;
    }
  }

  bool IsOpen(std::string_view feature) {
    const auto closed = ClosedFeatures();
    // A name that the content does not list is not among the closed ones, and so counts as open.
    return std::ranges::find(closed, feature) == closed.end();
  }

  /// The free openings that are due, and the tickets.
  void OpenFreeSources() {
    for (const int source : {1, 2}) {
      // Repeats until the backend refuses, which happens when no free opening is due.
      while (Try("OPEN_SOURCE", {{"sourceID", source}, {"count", 1}, {"currencyType", "timer"}})) {
      }
    }
    for (const auto& [source, ticket] : {std::pair{1, "ticket1"}, {2, "ticket2"}, {3, "ticket3"}}) {
      // The wallet is read before each opening. The key is tested first, because reading a missing
      // one would throw.
      while (Wallet().contains(ticket) && Wallet().at(ticket).to_number<int>() > 0 &&
             Try("OPEN_SOURCE", {{"sourceID", source}, {"count", 1}, {"currencyType", ticket}})) {
      }
    }
  }

  /// Dailies, their rings, the calendar, the salary and the star track.
  void CollectRewards() {
    const Json tasks = _client.Ok("GET_TASKS", "{}").at("taskDetails").at("dailyTasks");
    for (const auto& [id, task] : tasks.as_object()) {
      // A task stays in the list after its reward is collected, so both flags are needed to avoid
      // asking twice.
      if (task.at("complete") == true && task.at("collected") == false) {
        Try("COLLECT_TASK_REWARD", {{"taskID", task.at("taskID")}});
      }
    }
    // Thresholds not reached yet, or collected in an earlier session, are refused, and Try lets
    // that pass.
    for (const int threshold : {1, 3, 5}) Try("COLLECT_DAILY_REWARD", {{"rewardIndex", threshold}});
    if (IsOpen("salary")) Try("CLAIM_SALARY", {{"lbShortCode", "arenaLeaderboard"}});
    if (IsOpen("calendar")) {
      const Json calendar = _client.Ok("GET_CALENDAR_REWARDS", "{}").at("calenderRewards").at("currentMonth");
      for (const Json& day : calendar.at("dateList").as_array()) {
        if (day.at("isValid") == true && day.at("isCollected_calendarRewards") == false) {
          // Sent with Ok and not Try, because a day just listed as valid and not collected is
          // expected to pay out.
          _client.Ok("COLLECT_CALENDAR_REWARD",
                     Attributes({{"rewardIndex", day.at("rewardIndex")}, {"rewardType", "calendar"}}));
        }
      }
    }
    for (int difficulty = 0; difficulty < 2; ++difficulty) {
      // Steps must be collected in order, so the index counts upwards. Going down from 5 would
      // have the later ones refused while step 0 was still waiting.
      for (int index = 0; index < 6; ++index) Try("COLLECT_QL_REWARDS", {{"index", index}, {"diffLevel", difficulty}});
    }
  }

  // The catalogue is built from the content, so the content has to be declared before it.
  Content _content;
  Catalogue _catalogue;
  test::TestClient& _client;
};

TEST(SevenDays, TheObviousPathFinishesEasyAndOpensEveryFeatureInAWeekButNotHard) {
  // Each with the quest before it.
  constexpr std::array FirstHardQuests{std::pair{711, 655}, std::pair{712, 711}};
  constexpr int TriesOfHard = 5;

  test::TestBackend backend;
  ScriptedPlayer player(backend);
  // Each holds the first day on which its goal was met, and none until then. The week ends early
  // once both are set.
  std::optional<int> easyDay;
  std::optional<int> featuresDay;
  std::string diary;
  for (int day = 1; day <= Days && !(easyDay && featuresDay); ++day) {
    bool progressed = false;
    for (int session = 0; session < SessionsADay; ++session) {
      // The operator |= plays each session of the day, even after an earlier one made progress.
      progressed |= player.PlaySession();
      backend.Clock.Advance(SessionGap);
    }
    // The sessions moved the clock by 18 hours. The other 6 make each round exactly one day, so
    // daily limits and timers run as they would for a real player.
    backend.Clock.Advance(std::chrono::hours(24) - SessionGap * SessionsADay);
    if (!easyDay && player.HasFinished(0)) easyDay = day;
    if (!featuresDay && player.ClosedFeatures().empty()) featuresDay = day;
    diary += fmt::format("day {}: {}\n", day, player.Summary());
    // A whole day without progress is a dead end, and the test stops there instead of playing out
    // the week. The day on which both goals are met is exempt.
    ASSERT_TRUE(progressed || (easyDay && featuresDay)) << "nothing on the path could be done\n" << diary;
  }
  EXPECT_TRUE(easyDay) << "Easy is not finished within a week\n" << diary;
  EXPECT_TRUE(featuresDay) << "still closed: " << fmt::format("{}", fmt::join(player.ClosedFeatures(), ", ")) << "\n"
                           << diary;

  if (easyDay && featuresDay)
    fmt::print("Easy finished on day {}, every feature open on day {}\n", *easyDay, *featuresDay);

  // The same squad, let into the hardest difficulty without training for it.
  for (const auto& [quest, before] : FirstHardQuests) {
    // Clears up to the quest before, 655 for 711 and 711 for 712, so that the squad reaches each
    // fight without the training that the quests between would have brought.
    player.Client().Ok("clear-quests", Attributes({{"through", before}}));
    player.Client().Ok("JOIN_QUESTLINE", About(quest));
    // Joining may have opened the quest already, so either result is fine and is not looked at.
    player.Client().Refusal("UNLOCK_QUEST", About(quest));
    int wins = 0;
    for (int attempt = 0; attempt < TriesOfHard; ++attempt) wins += player.Fight(quest) ? 1 : 0;
    // Five losses out of five are required for each quest. A single win would mean that a week's
    // training reaches too far.
    EXPECT_EQ(wins, 0) << "quest " << quest << "\n" << diary;
  }
}

}  // namespace
}  // namespace corvane::server
