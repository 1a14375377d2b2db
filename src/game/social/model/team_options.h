#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/fields_fwd.h"
#include "game/data/model/sync_type.h"

namespace corvane::social {

enum class TeamOptionType { None, Region, Language, Timezone };

/// A document of "TeamSettingsOptions": a region, a language or a time zone that a team can choose.
struct TeamSettingsOptions : data::ISyncType {
  std::int64_t OptionId = 0;
  std::string OptionType;
  std::string LocaKey;
  std::string CountryCode;

  TeamOptionType TeamOption() const;

  static void Describe(Fields<TeamSettingsOptions>& f);
};

struct TeamSearchParameters {
  static constexpr int RegionIdAnyAll = 1;
  static constexpr int LanguageIdAnyAll = 10;

  std::string SearchString;
  int RegionId = RegionIdAnyAll;
  int LanguageId = LanguageIdAnyAll;
  bool ShowRecommended = true;
  bool ShowOnlyPublicTeams = false;
  bool ShowFullTeams = false;
  /// A page of results; carried, and not sent.
  int Limit = 30;
  int Skip = 0;

  bool IsRegionIdAnyAll() const { return RegionId == RegionIdAnyAll; }
  bool IsLanguageIdAnyAll() const { return LanguageId == LanguageIdAnyAll; }
};

/// What the player enters to create or edit a team.
struct TeamCreationData {
  std::string TeamName;
  std::string Description;
  int RegionID = 0;
  int LanguageID = 0;
  std::string Tag;
  bool IsOpen = false;

  static void Describe(Fields<TeamCreationData>& f);
};

/// What the teams screen opens on: the first of these that is set.
struct TeamsViewOnLoadData {
  std::optional<TeamCreationData> CreationData;
  std::optional<TeamSearchParameters> SearchParams;
  std::string TeamId;
  bool IsEditMode = false;
};

}  // namespace corvane::social
