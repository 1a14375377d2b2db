#include <algorithm>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "game/app/external_links.h"
#include "platform/platform_services.h"

namespace corvane::app {

/// Gives the buttons below it the operations that open the game's web pages in the browser.
class LinkOpener final : public engine::Component {
 public:
  static void Describe(Fields<LinkOpener>& f) {
    f.Operation("OpenTermsOfService", [](LinkOpener& links) { links.Open(ExternalLinks::TermsOfService); });
    f.Operation("OpenLegalInfo", [](LinkOpener& links) { links.Open(ExternalLinks::TermsOfService); });
    f.Operation("OpenHelpAndSupport", [](LinkOpener& links) { links.Open(ExternalLinks::Oskvel); });
    f.Operation("OpenYoutubeExternal", [](LinkOpener& links) { links.Open(ExternalLinks::YouTube); });
    f.Operation("OpenInstagramExternal", [](LinkOpener& links) { links.Open(ExternalLinks::Instagram); });
    f.Operation("OpenDiscordExternal", [](LinkOpener& links) { links.Open(ExternalLinks::Discord); });
    f.Operation("OpenFacebookExternal", [](LinkOpener& links) { links.Open(ExternalLinks::Facebook); });
  }

 private:
  void Open(std::string_view term) const { ExternalLinks::Open(*_platform, term); }

  Shared<platform::PlatformServices> _platform;

 public:
  using Services = engine::Injected<&LinkOpener::_platform>;
};

/// Hides its object while none of its links has an address: a link's button, or the row of several.
///
///   <IconButton icon="discord" with="ExternalLinkShown" links="Common/Links/Discord" onClick="OpenDiscordExternal"/>
class ExternalLinkShown final : public engine::Component {
 public:
  static void Describe(Fields<ExternalLinkShown>& f) { f("links", &ExternalLinkShown::_terms).Required(); }

 private:
  void Start() override {
    const auto hasAddress = [this](const std::string& term) {
      return !ExternalLinks::AddressOf(*_platform, term).empty();
    };
    if (_platform && std::ranges::none_of(_terms, hasAddress)) Node().SetActive(false);
  }

  Shared<platform::PlatformServices> _platform;
  std::vector<std::string> _terms;

 public:
  using Services = engine::Injected<&ExternalLinkShown::_platform>;
};

CORVANE_COMPONENT(LinkOpener);
CORVANE_COMPONENT(ExternalLinkShown);

}  // namespace corvane::app
