/*
 * Sorts the star steps by the id they lead to, indexes them by item id and links them by position,
 * so that a chain can be walked from any of its members. Positions index both _steps and _links,
 * so neither may be reordered once the constructor has run.
 */
#include "game/crafting/model/star_chains.h"

#include <algorithm>
#include <limits>

namespace corvane::crafting {

StarChains::StarChains(std::vector<Step> steps) : _steps(std::move(steps)), _links(_steps.size()) {
  // Has to come before any position is taken. Steps 11 to 12, 12 to none and 10 to 11 end up as
  // 10, 11, 12.
  std::ranges::stable_sort(
      _steps, {}, [](const Step& step) { return step->NextStarRatingID.value_or(std::numeric_limits<int>::max()); });
  // For a repeated item id, emplace keeps the first position.
  for (std::size_t i = 0; i < _steps.size(); ++i) _positionById.emplace(_steps[i]->ItemID, i);
  for (std::size_t i = 0; i < _steps.size(); ++i) {
    const auto next = PositionOf(_steps[i]->NextStarRatingID);
    // Linking forwards only also keeps faulty content from forming a ring.
    if (!next || *next <= i) continue;
    _links[i].Next = next;
    _links[*next].Previous = i;
  }
}

std::optional<std::size_t> StarChains::PositionOf(std::optional<int> itemId) const {
  const auto found = itemId ? _positionById.find(*itemId) : _positionById.end();
  return found == _positionById.end() ? std::nullopt : std::optional(found->second);
}

StarChains::Step StarChains::StepOf(std::optional<int> itemId) const {
  const auto position = PositionOf(itemId);
  return position ? _steps[*position] : nullptr;
}

std::vector<int> StarChains::ChainOf(std::optional<int> itemId) const {
  // Back to the first star, then forward: asking for 11 gives 10, 11, 12.
  auto position = PositionOf(itemId);
  while (position && _links[*position].Previous) position = _links[*position].Previous;
  std::vector<int> chain;
  for (; position; position = _links[*position].Next) chain.push_back(_steps[*position]->ItemID);
  return chain;
}

}  // namespace corvane::crafting
