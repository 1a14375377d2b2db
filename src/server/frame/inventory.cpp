/*
 * Holds a character's items as a plain list of stacks, searched from the front by item and level.
 * Add and Remove keep one stack for each such pair, with a count from 1 to MaxStackCount.
 */
#include "server/frame/inventory.h"

#include <algorithm>

#include "core/fields.h"
#include "server/frame/refusal.h"

namespace corvane::server {
namespace {

/// Low enough that the stacks of all levels of an item add up within 32 bits.
constexpr int MaxStackCount = 9'999'999;

auto FindStack(auto& stacks, int itemId, int level) {
  return std::ranges::find_if(stacks,
                              [=](const auto& stack) { return stack.ItemId == itemId && stack.Level == level; });
}

}  // namespace

int Inventory::Count(int itemId, int level) const {
  const auto stack = FindStack(Stacks, itemId, level);
  return stack != Stacks.end() ? stack->Count : 0;
}

int Inventory::Count(int itemId) const {
  int count = 0;
  // The sum is an int: 214 full stacks come to 2,139,999,786, which still fits.
  for (const Stack& stack : Stacks) count += stack.ItemId == itemId ? stack.Count : 0;
  return count;
}

void Inventory::Add(int itemId, int level, int count) {
  Require(count > 0, Errors::InvalidData);
  auto stack = FindStack(Stacks, itemId, level);
  // The insertion may move the whole list, so the iterator is replaced by the one returned. The
  // new stack starts at a count of 0.
  if (stack == Stacks.end()) stack = Stacks.insert(stack, {itemId, level});
  // What exceeds the limit is dropped without a refusal: adding 20 to 9,999,990 adds 9.
  // Subtracting first keeps the sum from overflowing.
  stack->Count += std::min(count, MaxStackCount - stack->Count);
}

void Inventory::Remove(int itemId, int level, int count) {
  Require(count > 0, Errors::InvalidData);
  const auto stack = FindStack(Stacks, itemId, level);
  Require(stack != Stacks.end() && stack->Count >= count, Errors::InsufficientBalance);
  stack->Count -= count;
  if (stack->Count == 0) Stacks.erase(stack);
}

void Inventory::Stack::Describe(Fields<Stack>& f) {
  f("itemID", &Stack::ItemId);
  f("level", &Stack::Level);
  f("itemCount", &Stack::Count);
}

void Inventory::Describe(Fields<Inventory>& f) {
  f("stacks", &Inventory::Stacks);
}

}  // namespace corvane::server
