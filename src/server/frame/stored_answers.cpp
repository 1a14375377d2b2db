#include "server/frame/stored_answers.h"

#include "core/text.h"
#include "game/backend/model/stored_answers.h"
#include "server/frame/request.h"

namespace corvane::server {
namespace {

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
  if (!backend::HasStoredAnswer(eventKey)) return;
  request.Global().Get<StoredAnswer>(KeyOf(request, eventKey)).Answer = answer.ToJson();
}

CORVANE_SERVER_AREA("account", area) {
  area.Event("GET_RESPONSE_DATA", &GetResponseData);
}

}  // namespace corvane::server
