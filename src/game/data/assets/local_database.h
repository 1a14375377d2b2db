// The tables that ship with the game and say which asset stands for a number or a name. Each is a file of
// assets/settings/database: <Table><item id="1" .../></Table>.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "core/fields_fwd.h"

namespace corvane::data {

/// What every entry has besides its own fields: the name that its table shows it by.
struct LookupResult {
  static void Describe(Fields<LookupResult>& f);

  std::string Name;
};

/// sounds.xml
struct AudioMeta : LookupResult {
  static void Describe(Fields<AudioMeta>& f);

  int Id = 0;
  std::string Bundle;
  /// The clip's key.
  std::string Reference;
};

struct BattleEffectMeta : LookupResult {
  static void Describe(Fields<BattleEffectMeta>& f);

  int Id = 0;
  std::string Bundle;
  std::string Identifier;
  /// The path of the shot's template.
  std::string Asset;
};
/// basic_effects.xml, special_effects.xml, other_effects.xml
struct BattleEffectBasicMeta : BattleEffectMeta {};
struct BattleEffectSpecialMeta : BattleEffectMeta {};
struct BattleEffectOtherMeta : BattleEffectMeta {};

/// categories.xml, by the name of the `ItemCategory`.
struct ItemCategoryImageMeta : LookupResult {
  static void Describe(Fields<ItemCategoryImageMeta>& f);

  std::string Id;
  std::string Identifier;
  /// A sprite of the interface atlas.
  std::string Large;
};

/// stats.xml
struct StatImageMeta : LookupResult {
  static void Describe(Fields<StatImageMeta>& f);

  std::string Id;
  std::string Bundle;
  /// A sprite of the static interface atlas.
  std::string Identifier;
};

/// quest_tags.xml
struct QuestTagImageMeta : LookupResult {
  static void Describe(Fields<QuestTagImageMeta>& f);

  std::string Id;
  std::string Identifier;
  /// Unless this starts with "Interface", the sprite is in the sheet `Bundle`.
  std::string SheetName = "Interface";
  std::string Bundle;
};

/// audio_assets.xml: the clicks of the game's buttons.
struct AudioAssets {
  /// Throws for a faulty file.
  static AudioAssets Load();
  static void Describe(Fields<AudioAssets>& f);

  /// A button that can be used plays this, unless it has a sound of its own.
  std::string ButtonActiveClickAudioClip;
  /// One that cannot plays this, whatever its own.
  std::string ButtonInactiveClickAudioClip;
};

struct LocalDatabase {
  /// Throws for a faulty file.
  static LocalDatabase Load();

  template <class T>
  const std::vector<T>& GetCollection() const {
    return std::get<std::vector<T>>(Tables);
  }

  std::tuple<std::vector<AudioMeta>, std::vector<BattleEffectBasicMeta>, std::vector<BattleEffectSpecialMeta>,
             std::vector<BattleEffectOtherMeta>, std::vector<ItemCategoryImageMeta>, std::vector<StatImageMeta>,
             std::vector<QuestTagImageMeta>>
      Tables;
};

}  // namespace corvane::data
