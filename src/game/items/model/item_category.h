#pragma once

namespace corvane::items {

enum class ItemCategory { Default, Pilot, Guard, Weapon, Armour, Core, Sensor, Shard = 9, Materials };

/// The outline of an item's icon.
enum class ShapeId { Default, FactionBadge, ItemContainer, ItemMaterial, Resource, CategoryMaterial, Shard };

}  // namespace corvane::items
