/*
 * Reads the tables that ship with the game and maps their keys to members. LocalDatabase::Load
 * fills one vector per entry type through LoadTable, and GetCollection later finds a table by that
 * type alone. Each entry's Describe takes in LookupResult for the common name and marks as
 * Required the keys that an entry cannot do without.
 */
#include "game/data/assets/local_database.h"

#include "engine/scene/settings.h"

namespace corvane::data {
namespace {

// The name is the file's name without its ending: "sounds" loads "settings/database/sounds".
template <class T>
std::vector<T> LoadTable(const std::string& name) {
  return engine::LoadSettings<std::vector<T>>("settings/database/" + name);
}

}  // namespace

void LookupResult::Describe(Fields<LookupResult>& f) {
  f("name", &LookupResult::Name);
}

void AudioMeta::Describe(Fields<AudioMeta>& f) {
  f("id", &AudioMeta::Id).Required();
  f.Base<LookupResult>();
  f("bundle", &AudioMeta::Bundle);
  f("reference", &AudioMeta::Reference).Required();
}

// Serves the basic, special and other effects alike, which add no fields. They are still separate
// types, because std::get by type needs each vector type to occur just once in the tuple.
void BattleEffectMeta::Describe(Fields<BattleEffectMeta>& f) {
  f("id", &BattleEffectMeta::Id).Required();
  f.Base<LookupResult>();
  f("bundle", &BattleEffectMeta::Bundle);
  f("identifier", &BattleEffectMeta::Identifier);
  f("asset", &BattleEffectMeta::Asset).Required();
}

void ItemCategoryImageMeta::Describe(Fields<ItemCategoryImageMeta>& f) {
  f("id", &ItemCategoryImageMeta::Id).Required();
  f.Base<LookupResult>();
  f("identifier", &ItemCategoryImageMeta::Identifier);
  f("large", &ItemCategoryImageMeta::Large).Required();
}

void StatImageMeta::Describe(Fields<StatImageMeta>& f) {
  f("id", &StatImageMeta::Id).Required();
  f.Base<LookupResult>();
  f("bundle", &StatImageMeta::Bundle);
  f("identifier", &StatImageMeta::Identifier).Required();
}

// Only id and identifier are Required; SheetName starts as "Interface", so an entry for that sheet
// need not name it.
void QuestTagImageMeta::Describe(Fields<QuestTagImageMeta>& f) {
  f("id", &QuestTagImageMeta::Id).Required();
  f.Base<LookupResult>();
  f("identifier", &QuestTagImageMeta::Identifier).Required();
  f("sheetName", &QuestTagImageMeta::SheetName);
  f("bundle", &QuestTagImageMeta::Bundle);
}

void AudioAssets::Describe(Fields<AudioAssets>& f) {
  f("buttonActiveClickAudioClip", &AudioAssets::ButtonActiveClickAudioClip).Required();
  f("buttonInactiveClickAudioClip", &AudioAssets::ButtonInactiveClickAudioClip).Required();
}

AudioAssets AudioAssets::Load() {
  return engine::LoadSettings<AudioAssets>("settings/audio_assets");
}

LocalDatabase LocalDatabase::Load() {
  // The order must match that of the Tables tuple. As no two tables share an entry type, swapping
  // two of them does not compile. A new table needs a line here and a vector there.
  return {{LoadTable<AudioMeta>("sounds"), LoadTable<BattleEffectBasicMeta>("basic_effects"),
           LoadTable<BattleEffectSpecialMeta>("special_effects"), LoadTable<BattleEffectOtherMeta>("other_effects"),
           LoadTable<ItemCategoryImageMeta>("categories"), LoadTable<StatImageMeta>("stats"),
           LoadTable<QuestTagImageMeta>("quest_tags")}};
}

}  // namespace corvane::data
