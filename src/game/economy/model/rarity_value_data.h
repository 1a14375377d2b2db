/*
 * Holds the rarity steps of a loot table, each with its chance and optional content.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/fields_fwd.h"

namespace corvane::economy {

struct ContentData {
  static void Describe(Fields<ContentData>& f);

  std::vector<int> ItemId;
  std::string Type;
  int Amount = 0;
};

/// One rarity step of a loot table.
struct RarityValueData {
  static void Describe(Fields<RarityValueData>& f);

  int PercentChance = 0;
  int RarityLocaId = 0;
  std::optional<ContentData> Content;

  // Converted before dividing to keep the fraction: a PercentChance of 1250 gives 12.5.
  float Percent() const { return static_cast<float>(PercentChance) / 100; }
};

}  // namespace corvane::economy
