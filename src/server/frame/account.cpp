#include "server/frame/account.h"

#include "core/fields.h"

namespace corvane::server {

int64_t Account::BanEnd(std::string_view type) const {
  const auto ban = Bans.find(std::string(type));
  return ban != Bans.end() ? ban->second : 0;
}

void Account::Describe(Fields<Account>& f) {
  f("userName", &Account::UserName);
  f("email", &Account::Email);
  f("activeInstance", &Account::ActiveInstance);
  f("instances", &Account::Instances);
  f("settings", &Account::Settings);
  f("createdAt", &Account::CreatedAt);
  f("registeredAt", &Account::RegisteredAt);
  f("lastLogin", &Account::LastLogin);
  f("sessionId", &Account::SessionId);
  f("pushId", &Account::PushId);
  f("bans", &Account::Bans);
}

}  // namespace corvane::server
