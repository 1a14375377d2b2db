#pragma once

#include "core/shared.h"
#include "game/crafting/model/crafting_responses.h"
#include "game/items/model/item_data.h"

namespace corvane::items {

/// An item was levelled or upgraded: one of the two results is set.
struct ItemData::ChangeSignal {
  Shared<crafting::LevelItemDetails> LevelItemDetails;
  Shared<crafting::UpgradingItemDetails> UpgradeDetails;
};

}  // namespace corvane::items
