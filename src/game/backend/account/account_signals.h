#pragma once

// Three records are signals too: `Shared<KelmarAuthenticationResponse>` after every accepted sign-in,
// `Shared<PlayerAccount>` when the account has arrived, and `Shared<CharacterData>` when the character has.
namespace corvane::backend {

/// Whoever keeps anything of the player's forgets it. A restart follows.
struct PlayerLoggedOutSignal {};
struct AccountCreatedSignal {};
struct AccountRegisteredSignal {};

}  // namespace corvane::backend
