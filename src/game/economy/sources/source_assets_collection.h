/*
 * Finds the card prefab and panel material for a source id, with one default entry for ids that
 * have none of their own.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "core/fields.h"
#include "engine/scene/template.h"
#include "engine/ui/graphic_material.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::economy {

/// What each source looks like in the list. A value, written in the entry's template.
struct SourceAssetsCollection {
  struct AssetEntry {
    int Id = 0;
    engine::Template CardPrefab;
    engine::GraphicMaterial UITopPanelMaterial;

    static void Describe(Fields<AssetEntry>& f) {
      f("source", &AssetEntry::Id);
      f("card", &AssetEntry::CardPrefab).Required();
      f("material", &AssetEntry::UITopPanelMaterial);
    }
  };

  std::vector<AssetEntry> AssetEntries;
  AssetEntry DefaultEntry;

  static void Describe(Fields<SourceAssetsCollection>& f) {
    f("assetEntries", &SourceAssetsCollection::AssetEntries);
    f("defaultEntry", &SourceAssetsCollection::DefaultEntry).Required();
  }

  // If an id is listed twice, the first entry wins. The result refers into this collection, so
  // don't keep it beyond the collection's life or a change to its entries.
  const AssetEntry& Of(int sourceId) const {
    const auto found = std::ranges::find(AssetEntries, sourceId, &AssetEntry::Id);
    return found != AssetEntries.end() ? *found : DefaultEntry;
  }
};

}  // namespace corvane::economy
