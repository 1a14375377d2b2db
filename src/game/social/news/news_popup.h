#pragma once

#include "game/social/news/news_popup_signal.h"
#include "game/ui/popups/base_popup.h"

namespace corvane::social {

class INewsService;
class NewsDetails;

/// One article over the lounge. Whether the player or a change of screen closes it, it is read from then on.
class NewsPopup final : public ui::BasePopup {
 public:
  using Signal = NewsPopupSignal;

  static void Describe(Fields<NewsPopup>& f);
  void Construct(Ref<INewsService> newsService);
  void Show(const Signal& signal);
  void Dispose() override { Close(); }

 private:
  void OnClosed() override;

  Ref<INewsService> _newsService;
  Ref<NewsDetails> _newsDetails;
  Signal _signal;
};

}  // namespace corvane::social
