#pragma once

#include <string_view>

namespace corvane::app {

/// The preference that holds the asset version that the download cache was last cleared for: the version of the asset
/// packages that the device holds.
inline constexpr std::string_view ClearedVersionKey = "ClearCache";

}  // namespace corvane::app
