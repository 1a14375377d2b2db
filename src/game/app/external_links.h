#pragma once

#include <string>
#include <string_view>

#include "platform/platform_fwd.h"

/// The terms whose translations are the game's outside addresses, so that each language can have its own. A
/// deployment's settings may name an address for a link in place of its term, under the name after "Common/Links/".
/// An address is a web address, the file name of a page that the game ships ("terms.html"), or "-" for none.
namespace corvane::app::ExternalLinks {

inline constexpr std::string_view TermsOfService = "Common/Links/ToS";
inline constexpr std::string_view Oskvel = "Common/Links/Oskvel";
inline constexpr std::string_view Facebook = "Common/Links/Facebook";
inline constexpr std::string_view Discord = "Common/Links/Discord";
inline constexpr std::string_view Instagram = "Common/Links/Instagram";
inline constexpr std::string_view YouTube = "Common/Links/Youtube";
/// The game's store pages; the rating prompt opens the last.
inline constexpr std::string_view GooglePlayDevelop = "Common/Links/GooglePlayDevelop";
inline constexpr std::string_view GooglePlayShowcase = "Common/Links/GooglePlayShowcase";
inline constexpr std::string_view GooglePlayMaster = "Common/Links/GooglePlayMaster";

/// Empty when the link has no address.
std::string AddressOf(const platform::PlatformServices& platform, std::string_view term);
/// Opens the link's address in the browser. Whether there was one to open.
bool Open(platform::PlatformServices& platform, std::string_view term);

}  // namespace corvane::app::ExternalLinks
