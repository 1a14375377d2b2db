#pragma once

#include <filesystem>
#include <string_view>

#include "platform/platform_fwd.h"

namespace corvane::app {

/// The preference that holds the asset version that the download cache was last cleared for: the version of the asset
/// packages that the device holds.
inline constexpr std::string_view ClearedVersionKey = "ClearCache";

/// Empties the download cache unless it was last cleared for `assetVersion`, and then records that version.
void ClearOutdatedDownloads(platform::Preferences& preferences, int assetVersion, const std::filesystem::path& folder);

}  // namespace corvane::app
