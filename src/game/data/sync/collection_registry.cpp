/*
 * Collects the kinds of synced collection in one list that is kept sorted by a fixed order of
 * names. Registration happens during static initialisation, whose order between source files C++
 * leaves open, so each insert finds its own place.
 */
#include "game/data/sync/collection_registry.h"

#include <algorithm>

namespace corvane::data {
namespace {

/// The order in which the store holds them, and asks for them.
constexpr std::string_view BindingOrder[] = {"BaseStatsStructures",
                                             "EventsCalender",
                                             "CalendarChallenges",
                                             "GameItems",
                                             "Grids",
                                             "LevelRequirements",
                                             "Quests",
                                             "QuestLines",
                                             "LootTables",
                                             "Salaries",
                                             "SourceDetails",
                                             "SpecialAttacks",
                                             "DismantleDropList",
                                             "DismantleDetails",
                                             "BalanceSettings",
                                             "QuestLineDifficultyRewards",
                                             "TeamSettingsOptions",
                                             "GroupCounterDetails",
                                             "ShopTabs",
                                             "EventTimestamps",
                                             "StatsModifiers",
                                             "Tasks",
                                             "EquipmentCraftingDetails",
                                             "BaseCraftingDetails",
                                             "ItemLevelDetails"};

/// Its place in the binding order; one that the order does not know goes after them, by name.
std::pair<std::size_t, std::string_view> PlaceOf(const CollectionKind& kind) {
  // `GameItems` gives 3. A name that is not found gives 25, the length of the order, and such
  // names then sort among themselves by the second member. The spelling must match exactly, or a
  // known collection lands at the end.
  return {static_cast<std::size_t>(std::ranges::find(BindingOrder, kind.Name) - std::begin(BindingOrder)), kind.Name};
}

std::vector<CollectionKind>& Kinds() {
  // Local to the function, so that it exists at the first registration, whichever file makes it.
  static std::vector<CollectionKind> kinds;
  return kinds;
}

}  // namespace

bool RegisterCollection(CollectionKind kind) {
  Kinds().insert(std::ranges::upper_bound(Kinds(), PlaceOf(kind), {}, PlaceOf), kind);
  // The result lets a namespace-scope constant make the call as its initialiser.
  return true;
}

const std::vector<CollectionKind>& RegisteredCollections() {
  // Complete only after static initialisation has ended.
  return Kinds();
}

}  // namespace corvane::data
