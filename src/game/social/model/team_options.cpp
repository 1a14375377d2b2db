/*
 * Binds the wire names of the team options and of the data entered for a team, and maps an
 * option's type from text to an enum.
 */
#include "game/social/model/team_options.h"

#include "core/fields.h"

namespace corvane::social {

// The match is exact and in lower case: "region" gives Region, while "Region", an empty text or an
// unknown type gives None.
TeamOptionType TeamSettingsOptions::TeamOption() const {
  if (OptionType == "region") return TeamOptionType::Region;
  if (OptionType == "language") return TeamOptionType::Language;
  return OptionType == "timezone" ? TeamOptionType::Timezone : TeamOptionType::None;
}

void TeamSettingsOptions::Describe(Fields<TeamSettingsOptions>& f) {
  // Takes in the fields that the document has as a data::ISyncType before its own.
  f.Base<data::ISyncType>();
  f("optionID", &TeamSettingsOptions::OptionId);
  f("optionType", &TeamSettingsOptions::OptionType);
  f("locaKey", &TeamSettingsOptions::LocaKey);
  f("countryCode", &TeamSettingsOptions::CountryCode);
}

void TeamCreationData::Describe(Fields<TeamCreationData>& f) {
  f("teamName", &TeamCreationData::TeamName);
  f("description", &TeamCreationData::Description);
  f("regionID", &TeamCreationData::RegionID);
  f("languageID", &TeamCreationData::LanguageID);
  f("tag", &TeamCreationData::Tag);
  f("isOpen", &TeamCreationData::IsOpen);
}

}  // namespace corvane::social
