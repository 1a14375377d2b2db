#pragma once

namespace corvane::items {

/// The mode that the item screen opens in; `None` is the equip mode. Tasks name it to send the player there, so both
/// sides must hand over this one type.
enum class GotoOptions { None, LevelUp, Upgrade, Dismantle };

}  // namespace corvane::items
