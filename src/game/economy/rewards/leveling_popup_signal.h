#pragma once

#include "game/backend/model/character_payloads.h"

namespace corvane::economy {

/// The request for the popup that celebrates a new level. Known as `LevelingPopup::Signal`.
struct LevelingPopupSignal {
  backend::CharacterLevelingMessagePayload Payload;
};

}  // namespace corvane::economy
