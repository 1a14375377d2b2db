#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <boost/json/object.hpp>

// What travels between the game and the backend. A frame is one JSON object whose "type" says what it is; both
// transports carry the same text.
namespace corvane::platform {

/// The values of BackendRequest::Type, each with the members of its Data.
namespace RequestType {
inline constexpr std::string_view LogEvent = "LogEventRequest";                  // eventKey, then the attributes
inline constexpr std::string_view DeviceSignIn = "DeviceAuthenticationRequest";  // deviceId, scriptData
inline constexpr std::string_view UserSignIn = "AuthenticationRequest";          // userName, password, scriptData
inline constexpr std::string_view PushRegistration = "PushRegistrationRequest";  // deviceOS, pushId
inline constexpr std::string_view ResumeSession = "ResumeSessionRequest";        // sessionToken; the link's own
}  // namespace RequestType

/// The values of BackendMessage::Class.
namespace MessageClass {
inline constexpr std::string_view Script = ".ScriptMessage";
inline constexpr std::string_view SessionTerminated = ".SessionTerminatedMessage";
/// Data: chatMessageId, fromId, who, message, teamId, teamType, and scriptData with senderTeamDetails.
inline constexpr std::string_view TeamChat = ".TeamChatMessage";
}  // namespace MessageClass

/// The backend sends something at least this often.
inline constexpr std::chrono::milliseconds KeepAliveInterval{500};
inline constexpr size_t MaxRequestBytes = size_t{256} * 1024;
inline constexpr size_t MaxAnswerBytes = size_t{32} * 1024 * 1024;

struct BackendRequest {
  std::string Type;
  boost::json::object Data;
  std::string RequestId;  ///< Given by the link.

  [[nodiscard]] static BackendRequest LogEvent(std::string_view eventKey, boost::json::object attributes = {});
  /// The link adds the device's id.
  [[nodiscard]] static BackendRequest DeviceSignIn(boost::json::object scriptData);
  [[nodiscard]] static BackendRequest UserSignIn(std::string_view userName, std::string_view password,
                                                 boost::json::object scriptData);
  [[nodiscard]] static BackendRequest PushRegistration(std::string_view deviceOs, std::string_view pushId);

  /// Empty for anything but a log event.
  [[nodiscard]] std::string EventKey() const;
  /// The event key, or the type of a request that has none.
  [[nodiscard]] std::string Name() const;
};

struct BackendAnswer {
  std::string RequestId;
  std::optional<boost::json::object> ScriptData;
  std::optional<boost::json::object> Errors;  ///< The error map, such as {"error": "timeout"}.

  // Only in the answer to a sign-in. The link keeps the token to itself.
  std::string UserId;
  std::string DisplayName;
  std::string SessionToken;

  [[nodiscard]] static BackendAnswer Failure(std::string requestId, std::string_view code);
  /// Reads what ToJson wrote, which is also the form of a stored answer. Nothing when it is no answer.
  [[nodiscard]] static std::optional<BackendAnswer> FromJson(const boost::json::value& json);
  [[nodiscard]] boost::json::object ToJson() const;

  [[nodiscard]] bool HasErrors() const { return Errors.has_value(); }
};

/// A message that the backend pushes.
struct BackendMessage {
  std::string Class{MessageClass::Script};
  std::string ExtCode;
  boost::json::object Data;
  std::string MessageId;
  std::string Title;
  std::string Subtitle;
  std::string Summary;
  bool Notification = false;

  /// What listeners are registered under: ".ScriptMessage_instanceResetTime", or the class alone without a code.
  [[nodiscard]] std::string Key() const { return ExtCode.empty() ? Class : Class + "_" + ExtCode; }
};

struct KeepAlive {};

using ServerFrame = std::variant<KeepAlive, BackendAnswer, BackendMessage>;

[[nodiscard]] std::string WriteFrame(const BackendRequest& request);
[[nodiscard]] std::string WriteFrame(const ServerFrame& frame);
/// Nothing when the text is malformed or oversized.
[[nodiscard]] std::optional<BackendRequest> ReadRequestFrame(std::string_view text);
[[nodiscard]] std::optional<ServerFrame> ReadServerFrame(std::string_view text);

}  // namespace corvane::platform
