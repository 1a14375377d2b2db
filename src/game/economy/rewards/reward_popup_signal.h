#pragma once

#include <optional>
#include <vector>

#include "core/callback.h"
#include "core/shared.h"
#include "game/backend/model/character_payloads.h"
#include "game/items/model/reward.h"

namespace corvane::economy {

/// The request for the popup that lists what the player was given. Known as `RewardPopup::Signal`.
struct RewardPopupSignal {
  std::vector<Shared<items::Reward>> Rewards;
  std::optional<backend::CharacterXpChangePayload> XpChangePayload;
  /// Only when the character has levelled up.
  std::optional<backend::CharacterLevelingMessagePayload> LevelingPayload;
  Callback<void()> CloseCallback;
};

}  // namespace corvane::economy
