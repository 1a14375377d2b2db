#include "server/frame/server_content.h"

#include <algorithm>
#include <array>

#include "core/fields.h"
#include "server/frame/content.h"

namespace corvane::server {
namespace {

/// Exactly those that the client binds: it would ask for any other again at every sync.
constexpr auto SyncedCollections = std::to_array<std::string_view>({"BalanceSettings",
                                                                    "BaseCraftingDetails",
                                                                    "BaseStatsStructures",
                                                                    "CalendarChallenges",
                                                                    "DismantleDetails",
                                                                    "DismantleDropList",
                                                                    "EquipmentCraftingDetails",
                                                                    "EventTimestamps",
                                                                    "EventsCalender",
                                                                    "GameItems",
                                                                    "Grids",
                                                                    "GroupCounterDetails",
                                                                    "ItemLevelDetails",
                                                                    "LevelRequirements",
                                                                    "LootTables",
                                                                    "QuestLineDifficultyRewards",
                                                                    "QuestLines",
                                                                    "Quests",
                                                                    "Salaries",
                                                                    "ShopTabs",
                                                                    "SourceDetails",
                                                                    "SpecialAttacks",
                                                                    "StatsModifiers",
                                                                    "Tasks",
                                                                    "TeamSettingsOptions"});

}  // namespace

std::chrono::sys_days InstanceInfo::DayAt(Instant time) const {
  return std::chrono::floor<std::chrono::days>(time - std::chrono::hours(ResetHour));
}

Instant InstanceInfo::StartOf(std::chrono::sys_days day) const {
  return day + std::chrono::hours(ResetHour);
}

void InstanceInfo::Describe(Fields<InstanceInfo>& f) {
  f("instanceID", &InstanceInfo::Id).Required();
  f("segment", &InstanceInfo::Segment);
  f("maxPlayers", &InstanceInfo::MaxPlayers).Required();
  f("resetHour", &InstanceInfo::ResetHour);
}

void FeatureInfo::Describe(Fields<FeatureInfo>& f) {
  f("name", &FeatureInfo::Name).Required();
  f("minLevel", &FeatureInfo::MinLevel);
  f("isActive", &FeatureInfo::IsActive);
}

JsonObject FeatureSettingsOf(const Content& content) {
  JsonObject settings;
  for (const FeatureInfo& feature : content.All<FeatureInfo>(FeatureInfo::Collection)) {
    settings[feature.Name] = JsonObject{{"minLevel", feature.MinLevel}, {"isActive", feature.IsActive}};
  }
  return settings;
}

bool IsSyncedCollection(std::string_view name) {
  return std::ranges::find(SyncedCollections, name) != SyncedCollections.end();
}

JsonObject MetaListOf(const Content& content) {
  JsonObject versions;
  for (const std::string_view name : SyncedCollections) versions[name] = content.VersionOf(name);
  return versions;
}

}  // namespace corvane::server
