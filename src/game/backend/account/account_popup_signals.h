#pragma once

#include "core/callback.h"
#include "game/backend/model/server_info.h"

// The requests for the account's popups.
namespace corvane::backend {

/// Offers to give the account an e-mail address and a password. Known as `Register::Signal`.
struct RegisterSignal {};

/// Asks for the commander's name, and stays until it has one. Known as `SetNamePopup::Signal`.
struct SetNamePopupSignal {
  Callback<void()> OnNamed;
};

/// Lists the device's saved logins. Known as `CharacterSelectPopup::Signal`.
struct CharacterSelectPopupSignal {};

/// Known as `ServerInfoPopup::Signal`.
struct ServerInfoPopupSignal {
  ServerInfo Server;
};

}  // namespace corvane::backend
