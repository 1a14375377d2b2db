#include "server/frame/sessions.h"

#include "platform/crypto.h"
#include "server/frame/account.h"

namespace corvane::server {
namespace {

constexpr size_t SecretBytes = 32;
constexpr char TokenSeparator = '.';

/// Under the hash of the device's id: like a token, the id is a credential, and is not stored.
struct DeviceRecord {
  static constexpr std::string_view Kind = "Device";

  std::string PlayerId;

  static void Describe(Fields<DeviceRecord>& f) { f("playerId", &DeviceRecord::PlayerId); }
};

/// Under the session's id, which names its device or user, so that each sign-in replaces the one before.
struct SessionRecord {
  static constexpr std::string_view Kind = "Session";

  std::string TokenHash;
  std::string DeviceKey;
  std::string PlayerId;

  static void Describe(Fields<SessionRecord>& f) {
    f("tokenHash", &SessionRecord::TokenHash);
    f("deviceKey", &SessionRecord::DeviceKey);
    f("playerId", &SessionRecord::PlayerId);
  }
};

std::string HashOf(std::string_view credential) {
  return platform::ToHex(platform::Sha256(credential));
}

void NoteSignIn(Request& request) {
  Account& account = request.GetAccount();
  account.SessionId = request.GetSession().Id;
  account.LastLogin = request.NowMilliseconds();
}

}  // namespace

Session SessionOfDevice(const Documents& global, std::string_view deviceId) {
  const std::string key = HashOf(deviceId);
  const auto* device = global.Find<DeviceRecord>(key);
  return {"device-" + key, key, device != nullptr ? device->PlayerId : ""};
}

Session SessionOfDevice(Database& database, std::string_view deviceId) {
  Transaction transaction(database);
  return SessionOfDevice(Documents(transaction, {}), deviceId);
}

Session SessionOfUser(const std::string& playerId) {
  return {.Id = "user-" + playerId, .PlayerId = playerId};
}

void OpenSession(Request& request, Session session) {
  const std::string token = session.Id + TokenSeparator + platform::ToHex(platform::SecureRandomBytes(SecretBytes));
  request.Global().Get<SessionRecord>(session.Id) = {HashOf(token), session.DeviceKey, session.PlayerId};
  request.Envelope().SessionToken = token;
  request.Envelope().UserId = session.PlayerId;
  request.GetSession() = std::move(session);
  if (!request.GetSession().PlayerId.empty()) NoteSignIn(request);
}

void ResumeSession(Request& request, std::string_view token) {
  const std::string id(token.substr(0, token.find(TokenSeparator)));
  const auto& record = OrRefuse(request.Global().Find<SessionRecord>(id), Errors::NotAuthorized);
  Require(record.TokenHash == HashOf(token), Errors::NotAuthorized);
  request.GetSession() = {id, record.DeviceKey, record.PlayerId};
  Require(record.PlayerId.empty() || request.GetAccount().SessionId == id, Errors::NotAuthorized);
}

void AttachAccount(Request& request, const std::string& playerId) {
  Session& session = request.GetSession();
  session.PlayerId = playerId;
  request.Global().Get<DeviceRecord>(session.DeviceKey).PlayerId = playerId;
  request.Global().Get<SessionRecord>(session.Id).PlayerId = playerId;
  NoteSignIn(request);
}

void DetachDevice(Request& request) {
  request.Global().Erase<DeviceRecord>(request.GetSession().DeviceKey);
}

void ForgetDevice(Request& request, const std::string& deviceKey, const std::string& playerId) {
  const Documents global = request.Global();
  if (const auto* device = global.Find<DeviceRecord>(deviceKey); device && device->PlayerId == playerId)
    global.Erase<DeviceRecord>(deviceKey);
  if (const auto* session = global.Find<SessionRecord>("device-" + deviceKey); session && session->PlayerId == playerId)
    global.Erase<SessionRecord>("device-" + deviceKey);
}

}  // namespace corvane::server
