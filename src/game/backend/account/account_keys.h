#pragma once

#include <string_view>

// What the device remembers of the account, beside the saved logins.
namespace corvane::backend {

/// Of the preferences.
namespace PreferenceKeys {
/// Present while the account has an e-mail address.
inline constexpr std::string_view Registered = "registered";
/// The saved login to start with.
inline constexpr std::string_view PreviousLogin = "previous";
/// Followed by a player id: the push token that the backend has for that player.
inline constexpr std::string_view FCMToken = "fcmToken";
}  // namespace PreferenceKeys

/// Of the secure storage, where a blank value counts as absent.
namespace SecureKeys {
inline constexpr std::string_view AccountWithoutName = "AccountWithoutName";
/// Present from the request for an account until its outcome is known.
inline constexpr std::string_view IsCreatingAccount = "isCreatingAccount";
inline constexpr std::string_view UserHasRegisteredAnAccount = "UserHasRegisteredAnAccount";
}  // namespace SecureKeys

}  // namespace corvane::backend
