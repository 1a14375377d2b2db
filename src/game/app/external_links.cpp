/*
 * Turns a link term into an address, then opens it as a web address or as a page from the packaged
 * data folder. AddressOf settles the address and Open acts on its result, so both agree on which
 * links have none.
 */
#include "game/app/external_links.h"

#include <algorithm>

#include "core/log.h"
#include "engine/text/localization.h"
#include "platform/folders.h"
#include "platform/platform_services.h"

namespace corvane::app::ExternalLinks {
namespace {

constexpr std::string_view Category = "Common/Links/";
constexpr std::string_view NoAddress = "-";
constexpr std::string_view PageExtension = ".html";

/// A page is named by its file alone, so that no address reaches outside the shipped pages.
bool IsPageName(std::string_view name) {
  const auto isNameLetter = [](char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9') || letter == '-' || letter == '_';
  };
  // The size check turns away a bare ".html". "terms.html" passes, while "../terms.html" fails on
  // its dots and slash and goes to the browser as an ordinary address.
  return name.ends_with(PageExtension) && name.size() > PageExtension.size() &&
         std::ranges::all_of(name.substr(0, name.size() - PageExtension.size()), isNameLetter);
}

}  // namespace

std::string AddressOf(const platform::PlatformServices& platform, std::string_view term) {
  const std::string_view name = term.starts_with(Category) ? term.substr(Category.size()) : term;
  const auto& links = platform.Settings.Links;
  // A configured entry wins over the translation even when it is "-", so a deployment can remove a
  // link that the translations still have.
  const auto configured = links.find(std::string(name));
  std::string address = configured != links.end() ? configured->second : engine::Localize(term);
  return address == NoAddress ? std::string() : address;
}

bool Open(platform::PlatformServices& platform, std::string_view term) {
  const std::string address = AddressOf(platform, term);
  if (address.empty()) return false;
  if (!IsPageName(address)) return platform.Browser.Open(address);
  return platform.Browser.OpenFile(platform::PackagedDataFolder() / "assets/pages" / address);
}

}  // namespace corvane::app::ExternalLinks
