#pragma once

#include <string>
#include <string_view>

#include "server/frame/request.h"

namespace corvane::server {

/// The session that a sign-in with this device would get; not yet opened.
[[nodiscard]] Session SessionOfDevice(const Documents& global, std::string_view deviceId);
[[nodiscard]] Session SessionOfDevice(Database& database, std::string_view deviceId);
[[nodiscard]] Session SessionOfUser(const std::string& playerId);

/// Makes `session` the sender's, in place of any earlier one of its account or device, and answers with its token.
void OpenSession(Request& request, Session session);
/// Makes the token's session the sender's again; refuses when a later sign-in has replaced it.
void ResumeSession(Request& request, std::string_view token);

/// Gives the sender's session, and its device from now on, a new account.
void AttachAccount(Request& request, const std::string& playerId);
/// The sender's device no longer signs in to its account. The session goes on.
void DetachDevice(Request& request);
/// A device that signs in to this account no longer does, and its session ends.
void ForgetDevice(Request& request, const std::string& deviceKey, const std::string& playerId);

}  // namespace corvane::server
