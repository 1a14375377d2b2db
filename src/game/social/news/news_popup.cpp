/*
 * Fills a popup with one article and fades it in when that is done; closing marks the article
 * read, then runs the signal's callback.
 */
#include "game/social/news/news_popup.h"

#include "core/text.h"
#include "engine/scene/component_type.h"
#include "game/social/news/i_news_service.h"
#include "game/social/news/news_content.h"

namespace corvane::social {

CORVANE_COMPONENT(NewsPopup);

void NewsPopup::Describe(Fields<NewsPopup>& f) {
  f.Base<BasePopup>();
  f("newsDetails", &NewsPopup::_newsDetails).Required();
}

void NewsPopup::Show(const Signal& signal) {
  _signal = signal;
  // An article without an id could not be remembered as read, so the popup closes instead.
  if (!_signal.NewsBase || IsBlank(_signal.NewsBase->Id)) return Dispose();
  FillThenFadeIn().Forget();
}

Async<> NewsPopup::FillThenFadeIn() {
  co_await _newsDetails->SetData(_signal.NewsBase);
  FadeIn(true);
}

void NewsPopup::OnClosed() {
  if (_signal.NewsBase) _newsService->MarkAsRead(_signal.NewsBase);
  // The lounge goes on with its next popup from here.
  std::exchange(_signal, {}).CloseAction();
}

}  // namespace corvane::social
