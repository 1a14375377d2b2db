#pragma once

#include <string_view>

/// The terms whose translations are the game's outside addresses, so that each language can have its own.
/// Open one with `Browser.Open(engine::Localize(term))`, which takes web addresses only.
namespace corvane::app::ExternalLinks {

inline constexpr std::string_view TermsOfService = "Common/Links/ToS";
inline constexpr std::string_view Oskvel = "Common/Links/Oskvel";
inline constexpr std::string_view Facebook = "Common/Links/Facebook";
inline constexpr std::string_view Discord = "Common/Links/Discord";
inline constexpr std::string_view Instagram = "Common/Links/Instagram";
inline constexpr std::string_view YouTube = "Common/Links/Youtube";

}  // namespace corvane::app::ExternalLinks
