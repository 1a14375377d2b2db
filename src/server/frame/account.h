#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/clock.h"
#include "core/fields_fwd.h"
#include "core/json.h"

namespace corvane::server {

namespace BanType {
inline constexpr std::string_view Chat = "chat";
inline constexpr std::string_view ChatShadow = "chatShadowBan";
inline constexpr std::string_view Login = "login";
}  // namespace BanType

/// A player's account: a global document under the player's id. It has one character on each of its instances.
struct Account {
  static constexpr std::string_view Kind = "Account";

  std::string UserName;  ///< Empty until the player has chosen a name.
  std::string Email;     ///< Empty until the account is registered.
  std::string ActiveInstance;
  std::vector<std::string> Instances;
  std::optional<JsonObject> Settings;
  int64_t CreatedAt = 0;
  int64_t RegisteredAt = 0;
  int64_t LastLogin = 0;
  /// Only the latest sign-in holds.
  std::string SessionId;
  std::string PushId;
  /// When each ban ends, in milliseconds, by BanType.
  std::map<std::string, int64_t> Bans;

  [[nodiscard]] int64_t BanEnd(std::string_view type) const;
  [[nodiscard]] bool IsBanned(std::string_view type, Instant now) const {
    return BanEnd(type) > ToUnixMilliseconds(now);
  }

  static void Describe(Fields<Account>& f);
};

}  // namespace corvane::server
