#pragma once

#include <string>

namespace corvane::items {

enum class Currencies { Sparks = 1, Credits, Upgradepoints, PrestigePoints, Timer, Ticket, XP, ALL };

/// The currency's key in a wallet: its name in lower case.
std::string WalletKey(Currencies currency);

}  // namespace corvane::items
