/*
 * Signs players in by device, password or session token, and gives a device's account a login of
 * its own. For the two requests that carry a password, a work function first takes it from the raw
 * attributes, and the handler later reads the outcome from CheckedPassword. Both kinds of sign-in
 * end in SignIn, which opens the session and replies with what the client starts from. Register
 * writes the Login document that later password sign-ins look up, and failed passwords are counted
 * in that same document.
 */
#include <algorithm>
#include <map>
#include <tuple>

#include "core/text.h"
#include "game/backend/model/client_version.h"
#include "game/backend/model/password_rules.h"
#include "platform/crypto.h"
#include "server/frame/account.h"
#include "server/frame/happenings.h"
#include "server/frame/request.h"
#include "server/frame/server_content.h"
#include "server/frame/sessions.h"

namespace corvane::server {
namespace {

/// A short device id could be guessed, and it is all that guards an unregistered account.
constexpr size_t MinDeviceIdLength = 16;
constexpr size_t MaxPushIdLength = 4096;
constexpr int FailuresBeforeLock = 5;
constexpr std::chrono::minutes LockTime{15};
/// The addresses whose failures a login keeps; beyond them the oldest are forgotten.
constexpr size_t MostAskers = 64;

/// The failed sign-ins of one address to one login.
struct Strikes {
  // Counted since the last lock, as locking sets it back to 0.
  int Failures = 0;
  // Unix time in milliseconds, like LastFailure; 0 until the first lock.
  int64_t LockedUntil = 0;
  int64_t LastFailure = 0;

  static void Describe(Fields<Strikes>& f) {
    f("failures", &Strikes::Failures);
    f("lockedUntil", &Strikes::LockedUntil);
    f("lastFailure", &Strikes::LastFailure);
  }
};

/// Under the e-mail address in lower case. Wrong passwords lock the login for the address that sent them only, so
/// that a stranger who knows an address cannot lock its owner out.
struct Login {
  static constexpr std::string_view Kind = "Login";

  std::string PlayerId;
  std::string PasswordHash;
  std::map<std::string, Strikes> Askers;

  static void Describe(Fields<Login>& f) {
    f("playerId", &Login::PlayerId);
    f("passwordHash", &Login::PasswordHash);
    f("askers", &Login::Askers);
  }
};

struct SignInData {
  std::string ClientVersion;

  static void Describe(Fields<SignInData>& f) { f("clientVersion", &SignInData::ClientVersion); }
};

// Registration and sign-in must form the key alike, and changing it would leave logins already
// stored out of reach.
std::string LoginKey(std::string_view email) {
  return ToLower(Trim(email));
}

// An absent value and one that is not text both give nothing, so a malformed request leads to no
// password work instead of an error here.
std::optional<std::string> TextAttribute(const JsonObject& attributes, std::string_view name) {
  const Json* value = attributes.if_contains(name);
  return value != nullptr && value->is_string() ? std::optional<std::string>(value->as_string()) : std::nullopt;
}

std::optional<PasswordWork> SignInWork(const Documents& global, const JsonObject& attributes) {
  const auto name = TextAttribute(attributes, "userName");
  auto password = TextAttribute(attributes, "password");
  if (!name || !password) return std::nullopt;
  const Login* login = global.Find<Login>(LoginKey(*name));
  // An unknown login is checked against a decoy, so that it takes as long to turn down as a wrong password.
  if (login == nullptr) return PasswordWork{.Password = std::move(*password), .Decoy = true};
  return PasswordWork{.Password = std::move(*password), .Hash = login->PasswordHash};
}

std::optional<PasswordWork> RegistrationWork(const Documents&, const JsonObject& attributes) {
  auto password = TextAttribute(attributes, "newPassword");
  if (!password) return std::nullopt;
  // With neither a hash nor a decoy there is nothing to compare with; Register uses the NewHash of
  // the result.
  return PasswordWork{.Password = std::move(*password)};
}

/// Forgets the strikes that no longer lock, and the oldest beyond MostAskers.
void Tidy(Login& login, int64_t now) {
  // Both conditions must hold. Three failures without a lock are kept while the last is 14 minutes
  // old and dropped once it is 16 minutes old, so failures less than LockTime apart still add up.
  std::erase_if(login.Askers, [&](const auto& asker) {
    return asker.second.LockedUntil <= now &&
           now - asker.second.LastFailure > std::chrono::milliseconds(LockTime).count();
  });
  while (login.Askers.size() > MostAskers) {
    login.Askers.erase(
        std::ranges::min_element(login.Askers, {}, [](const auto& asker) { return asker.second.LastFailure; }));
  }
}

// Only the form of the version is checked here. The least version wanted is not compared with it
// but sent to the client by SignIn.
void CheckClientVersion(const Request& request) {
  const std::string version = request.Read<SignInData>("scriptData").ClientVersion;
  Require(backend::ClientVersion::Parse(version).has_value(), "invalid-client-version");
}

bool IsEmailAddress(std::string_view text) {
  const auto parts = Split(text, '@');
  // The letter is taken as unsigned so that bytes above 0x7F, as in UTF-8 text, count as greater
  // than a space and pass.
  const auto isFit = [](unsigned char letter) {
    return letter > ' ' && !std::string_view("<>\"(),;:\\\x7F").contains(static_cast<char>(letter));
  };
  if (parts.size() != 2 || parts[0].empty() || !std::ranges::all_of(text, isFit)) return false;
  const auto labels = Split(parts[1], '.');
  // The domain needs at least two labels, none of them empty: "a.b" passes, while "a", "a..b" and
  // "a.b." do not.
  return labels.size() > 1 && std::ranges::none_of(labels, &std::string::empty);
}

void SignIn(Request& request, Session session) {
  OpenSession(request, std::move(session));
  const bool hasAccount = !request.GetSession().PlayerId.empty();
  // A session may have no player yet. A blank account then stands in, so that the replies below
  // need no second path and report no name and no e-mail address.
  const Account account = hasAccount ? request.GetAccount() : Account();
  const auto ban = [&](std::string_view type) {
    return JsonObject{{"isActive", account.IsBanned(type, request.Now())}, {"expDate", account.BanEnd(type)}};
  };

  request.Envelope().DisplayName = account.UserName;
  // One store's version serves every platform here.
  if (!request.Least().Client.empty()) {
    request.Reply("androidVersion", request.Least().Client);
    request.Reply("iosVersion", request.Least().Client);
  }
  if (request.Least().Packages > 0) request.Reply("packageVersion", request.Least().Packages);
  request.Reply("metaList", MetaListOf(request.GetContent()));
  request.Reply("featureSettings", FeatureSettingsOf(request.GetContent()));
  request.Reply("playerFlags", JsonObject{{"accountCreated", hasAccount},
                                          {"userNameSet", !account.UserName.empty()},
                                          {"isPlayerRegistered", !account.Email.empty()}});
  request.Reply("battlePassDetails", JsonArray());
  request.Reply("IsChatBanned", ban(BanType::Chat));
  request.Reply("IsChatShadowBanned", ban(BanType::ChatShadow));
  request.Reply("IsLoginBanned", ban(BanType::Login));
  if (hasAccount) request.Raise(SignedIn{request.GetPlayer()});
}

void SignInWithDevice(Request& request) {
  CheckClientVersion(request);
  const std::string deviceId = request.Text("deviceId");
  Require(deviceId.size() >= MinDeviceIdLength, Errors::InvalidData);
  SignIn(request, SessionOfDevice(request.Global(), deviceId));
}

void SignInWithPassword(Request& request) {
  CheckClientVersion(request);
  // The text is not used here, since SignInWork has already taken it for the check; this read only
  // applies the request's own rules to it.
  std::ignore = request.Text("password");
  auto* login = request.Global().Find<Login>(LoginKey(request.Text("userName")));
  // Gives the same answer as a wrong password, so that the reply does not tell which logins exist.
  if (login == nullptr) return request.FailAndKeepChanges({{"DETAILS", "UNRECOGNISED"}});
  const int64_t now = request.NowMilliseconds();
  Tidy(*login, now);
  const std::string asker = request.From().Address;
  // Looked at before the password result, so even the right password is answered with LOCKED until
  // the time has passed.
  if (const auto strikes = login->Askers.find(asker);
      strikes != login->Askers.end() && now < strikes->second.LockedUntil)
    return request.FailAndKeepChanges({{"DETAILS", "LOCKED"}});
  const PasswordResult& checked = request.CheckedPassword();
  // The hash was read by SignInWork before this ran. Comparing it with the present one makes sure
  // that a match against a hash since replaced, or against the decoy, does not count.
  if (checked.Matches && checked.CheckedHash == login->PasswordHash) {
    // Clears this address only; the strikes of others stay.
    login->Askers.erase(asker);
    return SignIn(request, SessionOfUser(login->PlayerId));
  }
  Strikes& strikes = login->Askers[asker];
  strikes.LastFailure = now;
  // The fifth failure takes the count from 4 to 5, sets it back to 0 and locks the address for 15
  // minutes. The failure reply must keep changes, or the strike would be lost with it.
  if (++strikes.Failures >= FailuresBeforeLock) {
    strikes.Failures = 0;
    strikes.LockedUntil = ToUnixMilliseconds(request.Now() + LockTime);
  }
  request.FailAndKeepChanges({{"DETAILS", "UNRECOGNISED"}});
}

void Resume(Request& request) {
  ResumeSession(request, request.Text("sessionToken"));
}

void Register(Request& request) {
  Account& account = request.GetAccount();
  // A non-empty e-mail address is what marks an account as registered, here and in the player
  // flags of SignIn.
  Require(account.Email.empty(), "player-already-registered");
  const std::string email = Trim(request.Text("email"));
  const std::string password = request.Text("newPassword");
  Require(IsEmailAddress(email), "invalid-email");
  Require(backend::FollowsPasswordRules(password), "password-rules");
  // The password was hashed before this ran, whether the address is known or not, so the answers take as long.
  Require(request.Global().Find<Login>(LoginKey(email)) == nullptr, "email-already-registered");

  const std::string playerId = request.GetSession().PlayerId;
  // Written only after all the checks above, as this is what makes the address taken.
  request.Global().Get<Login>(LoginKey(email)) = {.PlayerId = playerId,
                                                  .PasswordHash = request.CheckedPassword().NewHash};
  // Kept in the case it was typed in; only the key of the login is in lower case.
  account.Email = email;
  account.RegisteredAt = request.NowMilliseconds();
  // Otherwise signing out would lead straight back in, by the device.
  DetachDevice(request);
  // Nothing is mailed, so the address counts as confirmed at once.
  request.Push(playerId, "playerRegistered");
  request.Raise(AccountRegistered{request.GetPlayer()});
}

// Refuses each call, as there is no mail to carry a reset.
void ResetPassword(Request&) {
  Refuse("mail-unavailable");
}

void RegisterForPush(Request& request) {
  request.GetAccount().PushId = request.Text("pushId", MaxPushIdLength);
}

}  // namespace

CORVANE_SERVER_AREA("account", area) {
  // Whoever signs in or resumes has no session yet, so these three are open to anyone.
  area.Service(platform::RequestType::DeviceSignIn, &SignInWithDevice,
               {.Needs = Access::Anyone, .Ration = Rationed::SignIns});
  area.Service(platform::RequestType::UserSignIn, &SignInWithPassword,
               {.Needs = Access::Anyone, .Password = &SignInWork});
  area.Service(platform::RequestType::ResumeSession, &Resume, {.Needs = Access::Anyone});
  area.Service(platform::RequestType::PushRegistration, &RegisterForPush);
  area.Event("REGISTER_PLAYER", &Register, {.Password = &RegistrationWork});
  area.Event("RESET_PASSWORD", &ResetPassword, {.Needs = Access::Session});
}

}  // namespace corvane::server
