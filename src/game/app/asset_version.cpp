/*
 * Compares the asset version with the one kept in the preferences and clears the cache on a
 * difference.
 */
#include "game/app/asset_version.h"

#include "engine/assets/catalogue.h"
#include "platform/preferences.h"

namespace corvane::app {

void ClearOutdatedDownloads(platform::Preferences& preferences, int assetVersion, const std::filesystem::path& folder) {
  if (preferences.HasKey(ClearedVersionKey) && preferences.GetInt(ClearedVersionKey) == assetVersion) return;
  engine::Catalogue::ClearDownloadCache(folder);
  // Recorded last: if clearing throws, the next call tries again.
  preferences.SetInt(ClearedVersionKey, assetVersion);
}

}  // namespace corvane::app
