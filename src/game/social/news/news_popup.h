#pragma once

#include "core/async.h"
#include "game/social/news/news_popup_signal.h"
#include "game/ui/popups/base_popup.h"

namespace corvane::social {

class INewsService;
class NewsDetails;

/// One article over the lounge. Whether the player or a change of screen closes it, it is read from then on.
class NewsPopup final : public ui::BasePopup {
 public:
  using Signal = NewsPopupSignal;

  /// Its fades in and out, which its template gives to the fade-in too.
  static constexpr float NewsFadeSeconds = 0.2f;

  static void Describe(Fields<NewsPopup>& f);
  void Show(const Signal& signal);
  void Dispose() override { CloseWithFade(NewsFadeSeconds); }

 private:
  void Dismiss() override { CloseWithFade(NewsFadeSeconds); }
  void OnClosed() override;
  /// It shows once its article is in place.
  bool FadesInAsItOpens() const override { return false; }
  Async<> FillThenFadeIn();

  Ref<INewsService> _newsService;
  Ref<NewsDetails> _newsDetails;
  Signal _signal;

 public:
  using Services = engine::Injected<&NewsPopup::_newsService>;
};

}  // namespace corvane::social
