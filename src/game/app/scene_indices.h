#pragma once

/// The `index` of the scenes that are not found by a screen's name.
namespace corvane::app::SceneIndex {

inline constexpr int Bootstrap = 0;
inline constexpr int Static = 1;
inline constexpr int Hangar = 6;

}  // namespace corvane::app::SceneIndex
