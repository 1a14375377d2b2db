#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "core/shared.h"
#include "game/crafting/model/crafting_details.h"

namespace corvane::crafting {

/// The star steps of all items, linked into chains. A step links only to one that sorts after it, so ids must rise
/// along a chain. A value.
class StarChains {
 public:
  using Step = Shared<EquipmentCraftingDetails>;

  explicit StarChains(std::vector<Step> steps);

  /// By the id of their next star; those without one come last.
  const std::vector<Step>& Steps() const { return _steps; }
  /// The step that starts from this item; empty when there is none.
  Step StepOf(std::optional<int> itemId) const;
  /// The ids of every star of the item's chain, from the first; empty when it has no step.
  std::vector<int> ChainOf(std::optional<int> itemId) const;

 private:
  struct Links {
    std::optional<std::size_t> Previous;
    std::optional<std::size_t> Next;
  };

  std::optional<std::size_t> PositionOf(std::optional<int> itemId) const;

  std::vector<Step> _steps;
  std::vector<Links> _links;
  std::unordered_map<int, std::size_t> _positionById;
};

}  // namespace corvane::crafting
