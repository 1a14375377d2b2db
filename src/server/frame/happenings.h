// What areas tell each other through Request::Raise and hear through Registry::On. A hook runs inside the request
// that raised it, and may add to its answer or refuse it. An area declares further happenings in a header of its own
// (a battle won, an item levelled); task progress is nothing but hooks on those.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/shared.h"

namespace corvane::backend {
struct CharacterData;
struct CharacterOverview;
}  // namespace corvane::backend

namespace corvane::items {
struct Reward;
}

namespace corvane::server {

class Player;

/// Give the new character what it starts with. None of it is reported as a reward.
struct CharacterCreated {
  Player& Who;
};

/// A character whose account was never used is about to be retired, to make room on a full instance. An area that
/// still needs it sets Keep.
struct CharacterMayRetire {
  const std::string& InstanceId;
  const std::string& PlayerId;
  bool& Keep;
};

/// A character has been retired: its record and account are gone, and nothing may name it any more.
struct CharacterRetired {
  const std::string& InstanceId;
  const std::string& PlayerId;
};

/// Add the area's members to the character record of GET_CHARACTER_DATA and SYNC_PLAYER_STATE.
struct CharacterDataWanted {
  Player& Who;
  backend::CharacterData& Data;
};

/// Add the area's members to a character's overview. In the client they override those of the character record.
struct OverviewWanted {
  Player& Who;
  backend::CharacterOverview& Overview;
};

/// Reply with the area's members of SYNC_PLAYER_STATE.
struct PlayerStateWanted {
  Player& Who;
};

/// Reply with the area's members of the sign-in answer.
struct SignedIn {
  Player& Who;
};

struct AccountRegistered {
  Player& Who;
};

/// The instance's day has changed since the character last played. Raised once, however many days have passed, before
/// the character's first request of the new day is handled. Nothing of it shows in that request's answer.
struct DailyReset {
  Player& Who;
  std::chrono::sys_days LastDay;
};

/// Raised every few seconds for each connected player, for what happens by itself. There is no answer, only pushes,
/// so a hook must leave the wallet and the inventory alone.
struct PlayerTick {
  static constexpr double IntervalSeconds = 5;

  Player& Who;
};

/// A reward is about to be granted. `What` is a copy, and is reported as the hooks leave it: they may change it,
/// replace it, or empty it to drop it. Currencies and items are applied afterwards unless a hook sets `Applied`;
/// every other kind needs a hook that applies it.
struct GrantingReward {
  Player& Who;
  Shared<items::Reward>& What;
  bool& Applied;
};

/// An amount was granted (positive) or paid (negative). The key is in lower case.
struct CurrencyChanged {
  Player& Who;
  std::string Currency;
  int64_t Delta;
};

/// Raised once for each level gained.
struct LevelReached {
  Player& Who;
  int Level;
};

/// The named states that a journey can start from. Each includes the ones before it.
enum class AccountState { New, PastTutorial, Rich, LevelCap };

/// As journeys and content spell it.
constexpr std::string_view NameOf(AccountState state) {
  constexpr std::array Names{"new", "past-tutorial", "rich", "level-cap"};
  return Names.at(static_cast<size_t>(state));
}

/// Bring a new character, which already has its name, currencies and level, into the state.
struct AccountStateWanted {
  Player& Who;
  AccountState State;
};

}  // namespace corvane::server
