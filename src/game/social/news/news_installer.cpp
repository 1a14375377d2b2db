/*
 * Registers the news services, the popup and the news view with the container, and gives the
 * lounge a popup that passes its request on to the news service.
 */
#include "core/container.h"
#include "game/app/installers.h"
#include "game/app/lounge_popup.h"
#include "game/social/news/news_popup.h"
#include "game/social/news/news_service.h"
#include "game/social/news/time_gate_service.h"
#include "game/ui/popups/popup_manager.h"

namespace corvane::social {
namespace {

/// The article that asks to be shown on arriving in the lounge, once.
class NewsLoungePopup final : public Object, public app::ILoungePopup {
 public:
  explicit NewsLoungePopup(INewsService& news) : _news(news) {}

  app::LoungePopupKind Kind() const override { return app::LoungePopupKind::News; }
  // On false the callback is dropped without being run, so the lounge has to go on by itself.
  bool TryShow(Callback<void()> showNext) override { return _news.ShowNewsPopups(std::move(showNext)); }

 private:
  INewsService& _news;
};

void Install(Container& container, const app::InstallPlaces&) {
  container.Bind<TimeGateService>().As<TimeGateService>().NonLazy();
  // NewsBanner asks for the class and NewsRewards for the interface, so both stay listed.
  container.Bind<NewsService>().As<NewsService, INewsService, IInitializable, IDisposable>().NonLazy();
  container.Bind<NewsLoungePopup>().As<app::ILoungePopup>();
  ui::BindPopup<NewsPopup>(container, "news/news_popup");
  app::BindLocalView(container, app::States::News, "news/news_view");
}

}  // namespace

CORVANE_INSTALLER(Social, Install);

}  // namespace corvane::social
