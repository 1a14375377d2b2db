#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/text/localization.h"
#include "game/app/external_links.h"
#include "platform/platform_services.h"

namespace corvane::app {

/// Gives the buttons below it the operations that open the game's web pages in the browser.
class LinkOpener final : public engine::Component {
 public:
  static void Describe(Fields<LinkOpener>& f) {
    f.Operation("OpenTermsOfService", [](LinkOpener& links) { links.Open(ExternalLinks::TermsOfService); });
    f.Operation("OpenHelpAndSupport", [](LinkOpener& links) { links.Open(ExternalLinks::Oskvel); });
    f.Operation("OpenYoutubeExternal", [](LinkOpener& links) { links.Open(ExternalLinks::YouTube); });
    f.Operation("OpenInstagramExternal", [](LinkOpener& links) { links.Open(ExternalLinks::Instagram); });
    f.Operation("OpenDiscordExternal", [](LinkOpener& links) { links.Open(ExternalLinks::Discord); });
    f.Operation("OpenFacebookExternal", [](LinkOpener& links) { links.Open(ExternalLinks::Facebook); });
  }

  void Construct(Shared<platform::PlatformServices> platform) { _platform = std::move(platform); }

 private:
  void Open(std::string_view term) const { _platform->Browser.Open(engine::Localize(term)); }

  Shared<platform::PlatformServices> _platform;
};

CORVANE_COMPONENT(LinkOpener);

}  // namespace corvane::app
