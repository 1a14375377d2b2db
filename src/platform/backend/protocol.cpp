/*
 * Turns requests, answers and pushes into JSON text and back. Writing goes through WriteFrame,
 * which builds an object with a "type" and hands it to WriteJson; reading a frame goes through
 * ParseObject, which limits size and depth, and then takes the object apart field by field. An
 * optional text that is missing or of the wrong type reads as empty, and an empty one is left out
 * on writing, so the two sides agree. Malformed input comes back as an empty optional for the
 * caller to handle.
 */
#include "platform/backend/protocol.h"

#include <boost/json/parse.hpp>

#include "core/json.h"

namespace corvane::platform {
namespace {

namespace json = boost::json;

constexpr size_t MaxRequestIdLength = 64;
// Requests are held to less than answers, so that whatever the backend stores of one can be sent back inside another.
constexpr size_t MaxRequestDepth = 24;
constexpr size_t MaxAnswerDepth = 64;

std::string TextOf(const json::object& object, std::string_view key) {
  const json::value* value = object.if_contains(key);
  return value != nullptr && value->is_string() ? std::string(value->get_string()) : std::string();
}

// Moves the object out of the frame, which avoids copying what may be megabytes; a second call for
// the same key would find an emptied object.
std::optional<json::object> TakeObject(json::object& object, std::string_view key) {
  json::value* value = object.if_contains(key);
  if (value == nullptr || !value->is_object()) return std::nullopt;
  return std::move(value->get_object());
}

void PutText(json::object& object, std::string_view key, const std::string& text) {
  if (!text.empty()) object[key] = text;
}

std::optional<json::object> ParseObject(std::string_view text, size_t maxBytes, size_t maxDepth) {
  // Checked before parsing, so that an oversized text costs no parse. The limit itself still
  // passes: a request of 262144 bytes is read, one of 262145 is not.
  if (text.size() > maxBytes) return std::nullopt;
  json::error_code error;
  // Malformed text ends up in `error` instead of being thrown.
  json::value value = json::parse(text, error, {}, {.max_depth = maxDepth});
  if (error || !value.is_object()) return std::nullopt;
  return std::move(value.get_object());
}

std::optional<BackendAnswer> TakeAnswer(json::object& frame) {
  BackendAnswer answer{.RequestId = TextOf(frame, "requestId"),
                       .ScriptData = TakeObject(frame, "scriptData"),
                       .Errors = TakeObject(frame, "error"),
                       .UserId = TextOf(frame, "userId"),
                       .DisplayName = TextOf(frame, "displayName"),
                       .SessionToken = TextOf(frame, "sessionToken")};
  // The id is the one member an answer cannot do without, since BackendLink finds the waiting
  // request by it.
  if (answer.RequestId.empty()) return std::nullopt;
  return answer;
}

BackendMessage TakeMessage(json::object& frame) {
  // A missing notification flag is inserted as null by the subscript, and null does not equal
  // true, so it reads as false.
  return {.Class = TextOf(frame, "class"),
          .ExtCode = TextOf(frame, "extCode"),
          .Data = TakeObject(frame, "data").value_or(json::object()),
          .MessageId = TextOf(frame, "messageId"),
          .Title = TextOf(frame, "title"),
          .Subtitle = TextOf(frame, "subtitle"),
          .Summary = TextOf(frame, "summary"),
          .Notification = frame["notification"] == true};
}

json::object ToFrame(const KeepAlive&) {
  return {{"type", "KeepAlive"}};
}

json::object ToFrame(const BackendAnswer& answer) {
  return answer.ToJson();
}

json::object ToFrame(const BackendMessage& message) {
  json::object frame{{"type", "Message"}, {"class", message.Class}};
  PutText(frame, "extCode", message.ExtCode);
  PutText(frame, "messageId", message.MessageId);
  PutText(frame, "title", message.Title);
  PutText(frame, "subtitle", message.Subtitle);
  PutText(frame, "summary", message.Summary);
  if (message.Notification) frame["notification"] = true;
  // Written even when empty, unlike the texts above.
  frame["data"] = message.Data;
  return frame;
}

}  // namespace

BackendRequest BackendRequest::LogEvent(std::string_view eventKey, json::object attributes) {
  // Set last, so that an attribute of the same name cannot replace the event's key.
  attributes["eventKey"] = eventKey;
  return {std::string(RequestType::LogEvent), std::move(attributes)};
}

BackendRequest BackendRequest::DeviceSignIn(json::object scriptData) {
  return {std::string(RequestType::DeviceSignIn), {{"scriptData", std::move(scriptData)}}};
}

BackendRequest BackendRequest::UserSignIn(std::string_view userName, std::string_view password,
                                          json::object scriptData) {
  return {std::string(RequestType::UserSignIn),
          {{"userName", userName}, {"password", password}, {"scriptData", std::move(scriptData)}}};
}

BackendRequest BackendRequest::PushRegistration(std::string_view deviceOs, std::string_view pushId) {
  return {std::string(RequestType::PushRegistration), {{"deviceOS", deviceOs}, {"pushId", pushId}}};
}

std::string BackendRequest::EventKey() const {
  return Type == RequestType::LogEvent ? TextOf(Data, "eventKey") : "";
}

// BackendLink compares its faults with this name, so log events can be told apart though they
// share one type.
std::string BackendRequest::Name() const {
  return Type == RequestType::LogEvent ? EventKey() : Type;
}

BackendAnswer BackendAnswer::Failure(std::string requestId, std::string_view code) {
  return {.RequestId = std::move(requestId), .Errors = json::object{{"error", code}}};
}

std::optional<BackendAnswer> BackendAnswer::FromJson(const json::value& json) {
  if (!json.is_object()) return std::nullopt;
  // A copy, because TakeAnswer moves the objects out of what it reads and the caller's value is
  // const.
  json::object frame = json.get_object();
  return TakeAnswer(frame);
}

json::object BackendAnswer::ToJson() const {
  json::object frame{{"type", "Answer"}, {"requestId", RequestId}};
  // Presence counts, not content: an empty error object is written too, so HasErrors gives the
  // same result after reading back.
  if (ScriptData) frame["scriptData"] = *ScriptData;
  if (Errors) frame["error"] = *Errors;
  PutText(frame, "userId", UserId);
  PutText(frame, "displayName", DisplayName);
  PutText(frame, "sessionToken", SessionToken);
  return frame;
}

std::string WriteFrame(const BackendRequest& request) {
  return WriteJson(json::object{{"type", request.Type}, {"requestId", request.RequestId}, {"data", request.Data}});
}

std::string WriteFrame(const ServerFrame& frame) {
  // Not json::serialize, which writes a number beyond a double's range as "Infinity", a frame that nobody can read.
  return WriteJson(std::visit([](const auto& content) { return ToFrame(content); }, frame));
}

std::optional<BackendRequest> ReadRequestFrame(std::string_view text) {
  auto frame = ParseObject(text, MaxRequestBytes, MaxRequestDepth);
  if (!frame) return std::nullopt;
  auto data = TakeObject(*frame, "data");
  if (!data) return std::nullopt;
  BackendRequest request{TextOf(*frame, "type"), std::move(*data), TextOf(*frame, "requestId")};
  if (request.Type.empty() || request.RequestId.empty() || request.RequestId.size() > MaxRequestIdLength) {
    return std::nullopt;
  }
  return request;
}

std::optional<ServerFrame> ReadServerFrame(std::string_view text) {
  auto frame = ParseObject(text, MaxAnswerBytes, MaxAnswerDepth);
  if (!frame) return std::nullopt;
  const std::string type = TextOf(*frame, "type");
  if (type == "KeepAlive") return KeepAlive{};
  if (type == "Message") return TakeMessage(*frame);
  if (type == "Answer") return TakeAnswer(*frame);
  // A type this side does not know is dropped like a malformed frame, and BackendLink carries on
  // with the next one.
  return std::nullopt;
}

}  // namespace corvane::platform
