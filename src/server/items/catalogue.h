#pragma once

#include <vector>

#include "game/items/model/unit_stats.h"

namespace corvane::crafting {
struct EquipmentCraftingDetails;
}

namespace corvane::server {

class Content;

/// The content's items and star chains. A view that costs nothing to make: `Catalogue(request.GetContent())`.
class Catalogue final : public items::IItemLookup {
 public:
  explicit Catalogue(const Content& content) : _content(content) {}

  // These two give entries whose stats are not resolved.
  [[nodiscard]] const std::vector<items::SyncedGSItem>& Items() const;
  /// Refuses the request when there is no such item.
  [[nodiscard]] const items::GSItem& Item(int itemId) const;

  [[nodiscard]] items::GSItem FindItem(int itemId) const override;
  [[nodiscard]] const crafting::ItemLevelDetails* FindLevelDetails(int itemId) const override;

  /// The item's step of its star chain; null for a shard or a material.
  [[nodiscard]] const crafting::EquipmentCraftingDetails* FindStep(int itemId) const;
  /// The ids of all the stars of the item's chain, from the first.
  [[nodiscard]] std::vector<int> Chain(int itemId) const;

  /// Fills in what follows from a unit's items: their entries, and its stats, power and special attacks.
  void Complete(guards::Unit& unit) const;

 private:
  const Content& _content;
};

}  // namespace corvane::server
