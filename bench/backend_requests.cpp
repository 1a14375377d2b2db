#include <chrono>

#include "figures.h"
#include "support/test_backend.h"

namespace corvane::bench {
namespace {

constexpr int Rounds = 150;

}  // namespace

// The real time from a request leaving the client to its answer arriving, over the embedded link, with the
// backend's transaction committed to its database in between. A rich player buys from a source, reads the
// inventory, and fights a quest: a spending, a large read and a battle.
CORVANE_FIGURES(BackendRequests) {
  test::TestBackend backend;
  test::TestClient& player = backend.NewPlayer(R"({"state": "rich"})");
  player.Ok("clear-quests", R"({"through": 514})");
  const std::string quest =
      R"({"questLineID": 51, "questID": 514, "challengeID": 514, "requirementIndex": 0, "diffLevel": 0,
          "questDetails": {"questLineID": 51, "questID": 514, "requirementIndex": 0, "diffLevel": 0}})";

  std::vector<double> times;
  const auto timed = [&](const std::function<Json()>& request) {
    const auto start = std::chrono::steady_clock::now();
    Json answer = request();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    return answer;
  };
  for (int round = 0; round < Rounds; ++round) {
    timed([&] { return player.Ok("OPEN_SOURCE", R"({"sourceID": 1, "count": 1, "currencyType": "credits"})"); });
    timed([&] { return player.Ok("GET_INVENTORY"); });
    const Json reservation =
        timed([&] { return player.Ok("ACCEPT_CHALLENGE", quest); }).at("reservationData").at("reservationID");
    timed([&] {
      return player.Ok("CONFIRM_BATTLE_START", WriteJson(JsonObject{{"BATTLE_RESERVATION_ID", reservation}}));
    });
  }
  Report("backend.request_p99", Percentile(times, 0.99), "ms", 10);
}

}  // namespace corvane::bench
