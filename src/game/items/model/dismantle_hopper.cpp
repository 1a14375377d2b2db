/*
 * Keeps one stack for each pair of id and level. Add gives every new stack a count and Remove
 * erases one that falls below 1, which is why the other code can dereference Count without a
 * check.
 */
#include "game/items/model/dismantle_hopper.h"

#include <algorithm>

namespace corvane::items {
namespace {

auto FindStack(auto& stacks, const ItemData& item) {
  return std::ranges::find_if(stacks,
                              [&](const ItemData& stack) { return stack.Id == item.Id && stack.Level == item.Level; });
}

}  // namespace

bool DismantleHopper::Add(ItemData item, int count) {
  if (count < 1) return true;
  // Merging comes before the capacity test, so a full hopper still takes more of a stack it
  // already holds.
  if (const auto stack = FindStack(_stacks, item); stack != _stacks.end()) {
    *stack->Count += count;
    return true;
  }
  if (std::ssize(_stacks) >= Capacity) return false;
  item.Count = count;
  _stacks.push_back(std::move(item));
  return true;
}

void DismantleHopper::Remove(const ItemData& item, int count) {
  const auto stack = FindStack(_stacks, item);
  if (stack == _stacks.end()) return;
  *stack->Count -= count;
  if (*stack->Count < 1) _stacks.erase(stack);
}

int DismantleHopper::CountOf(const ItemData& item) const {
  const auto stack = FindStack(_stacks, item);
  return stack == _stacks.end() ? 0 : *stack->Count;
}

}  // namespace corvane::items
