/*
 * Fetches the current UTC time from a web clock and reads the JSON answer into a WorldClockTime.
 * The address, the status, the JSON and the record are checked in turn, and the first failure ends
 * with nullopt.
 */
#include "game/data/internet_time.h"

#include "core/fields.h"
#include "platform/http.h"
#include "platform/url.h"

namespace corvane::data {

void WorldClockTime::Describe(Fields<WorldClockTime>& f) {
  f("currentDateTime", &WorldClockTime::CurrentDateTime).Required();
  f("utcOffset", &WorldClockTime::UtcOffset);
  f("isDayLightSavingsTime", &WorldClockTime::IsDayLightSavingsTime);
  f("dayOfTheWeek", &WorldClockTime::DayOfTheWeek);
  f("timeZoneName", &WorldClockTime::TimeZoneName);
  f("currentFileTime", &WorldClockTime::CurrentFileTime);
  f("ordinalDate", &WorldClockTime::OrdinalDate);
  f("serviceResponse", &WorldClockTime::ServiceResponse);
}

Async<std::optional<WorldClockTime>> InternetTime::CheckCurrent(std::string serviceUrl) {
  const auto url = platform::Url::Parse(serviceUrl);
  // Stops before a request is sent unless the address is secure or points to this machine.
  if (!url || !(url->IsSecure() || url->IsLoopback())) co_return std::nullopt;

  // The path is appended as it stands, so serviceUrl should have no closing slash.
  const auto response = co_await platform::SendHttp({.Url = serviceUrl + "/api/json/utc/now"});
  if (!response.IsSuccess()) co_return std::nullopt;
  const auto json = TryParseJson(response.Body);
  if (!json || !json->is_object()) co_return std::nullopt;
  const auto time = TryFromJson<WorldClockTime>(*json);
  co_return time ? std::optional(*time) : std::nullopt;
}

}  // namespace corvane::data
