#pragma once

#include <string_view>
#include <vector>

#include "core/fields_fwd.h"

namespace corvane::server {

/// The items that a character holds, one stack for each item and level; a state document of the character.
/// A stack is written as the client reads an inventory entry.
struct Inventory {
  static constexpr std::string_view Kind = "Inventory";

  struct Stack {
    int ItemId = 0;
    int Level = 1;
    int Count = 0;

    static void Describe(Fields<Stack>& f);
  };

  std::vector<Stack> Stacks;

  [[nodiscard]] int Count(int itemId, int level) const;
  /// Over all levels.
  [[nodiscard]] int Count(int itemId) const;

  // A count below 1 refuses the request.
  void Add(int itemId, int level, int count);
  /// Refuses the request when too few are held.
  void Remove(int itemId, int level, int count);

  static void Describe(Fields<Inventory>& f);
};

}  // namespace corvane::server
