/*
 * Maps balance settings to the field names of their documents. The base describes the common
 * fields and the tag that selects a class, and each derived class calls on the base and adds a
 * "content" object, whose fields its nested `Values` describes.
 */
#include "game/data/model/balance_settings.h"

#include "core/fields.h"

namespace corvane::data {

void BalanceSettings::Describe(Fields<BalanceSettings>& f) {
  f.Base<ISyncType>();
  f("settingsId", &BalanceSettings::SettingsId);
  f("type", &BalanceSettings::Type);
  f("typeId", &BalanceSettings::TypeId);
  f("studioName", &BalanceSettings::StudioName);
  // The value of "type" selects the class. The strings below must match the documents and not the
  // class names: "TeamsSettings" stands for `TeamCreationSetting`. A new kind of setting has to be
  // listed here as well.
  f.SubtypeTag("type");
  f.Subtype<TeamCreationSetting>("TeamsSettings");
  f.Subtype<BalanceSettingsTutorialPackage>("TutorialPackage");
  f.Subtype<BalanceSettingsDismantleEstimate>("DismantlingOutcomeEstimation");
}

void TeamCreationSetting::Values::Describe(Fields<Values>& f) {
  f("teamCreationCostCells", &Values::TeamCreationCostCells);
}

void TeamCreationSetting::Describe(Fields<TeamCreationSetting>& f) {
  f.Base<BalanceSettings>();
  f("content", &TeamCreationSetting::Content);
}

void BalanceSettingsTutorialPackage::Values::Describe(Fields<Values>& f) {
  f("rewards", &Values::Rewards);
}

void BalanceSettingsTutorialPackage::Describe(Fields<BalanceSettingsTutorialPackage>& f) {
  f.Base<BalanceSettings>();
  f("content", &BalanceSettingsTutorialPackage::Content);
}

void BalanceSettingsDismantleEstimate::Values::Describe(Fields<Values>& f) {
  f("csm", &Values::Csm);
  f("resources", &Values::Resources);
}

void BalanceSettingsDismantleEstimate::Describe(Fields<BalanceSettingsDismantleEstimate>& f) {
  f.Base<BalanceSettings>();
  f("content", &BalanceSettingsDismantleEstimate::Content);
}

}  // namespace corvane::data
