#pragma once

#include <string_view>

#include "core/core_fwd.h"

// The checks of what the player types into the account's forms. Each tells the player what is wrong.
namespace corvane::backend::InputChecks {

/// An e-mail address and a password that is not blank.
bool CheckLogin(SignalBus& bus, std::string_view email, std::string_view password);
/// An e-mail address, and a password that follows the rules and was typed the same twice.
bool CheckRegistration(SignalBus& bus, std::string_view email, std::string_view password, std::string_view repeat);

}  // namespace corvane::backend::InputChecks
