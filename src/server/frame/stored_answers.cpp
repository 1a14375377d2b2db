#include "server/frame/stored_answers.h"

#include <algorithm>
#include <array>

#include "core/text.h"
#include "server/frame/request.h"

namespace corvane::server {
namespace {

constexpr auto StoredEvents = std::to_array<std::string_view>(
    {"CONFIRM_BATTLE_START", "ACCEPT_CHALLENGE", "COLLECT_TASK_REWARD", "LEVEL_ITEM", "COLLECT_CALENDAR_REWARD",
     "GET_BALANCE", "OPEN_SOURCE", "UPGRADE_EQUIPMENT", "CLAIM_SALARY", "COLLECT_DAILY_CHALLENGE_REWARD",
     "CRAFT_NEW_ITEM", "DISMANTLE_ITEM", "GET_CALENDAR_REWARDS", "UNLOCK_UNIQUE_ITEM", "UPGRADE_UNIQUE_ITEM",
     "COLLECT_DAILY_REWARD", "INITIATE_PURCHASE", "RESET_DROP_COUNTER", "AUTO_WIN"});

struct StoredAnswer {
  static constexpr std::string_view Kind = "StoredAnswer";

  JsonObject Answer;

  static void Describe(Fields<StoredAnswer>& f) { f("answer", &StoredAnswer::Answer); }
};

std::string KeyOf(Request& request, const std::string& eventKey) {
  return request.GetSession().PlayerId + "/" + eventKey;
}

void GetResponseData(Request& request) {
  if (const auto* stored = request.Global().Find<StoredAnswer>(KeyOf(request, ToUpper(request.Text("key"))))) {
    request.Reply("responseData", stored->Answer);
  }
}

}  // namespace

void StoreAnswer(Request& request, const std::string& eventKey, const platform::BackendAnswer& answer) {
  if (std::ranges::find(StoredEvents, eventKey) == StoredEvents.end()) return;
  request.Global().Get<StoredAnswer>(KeyOf(request, eventKey)).Answer = answer.ToJson();
}

CORVANE_SERVER_AREA("account", area) {
  area.Event("GET_RESPONSE_DATA", &GetResponseData);
}

}  // namespace corvane::server
