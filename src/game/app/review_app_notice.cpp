/*
 * Asks for a rating at certain levels and turns each way of leaving the notice into one answer.
 * Rating or refusing is remembered in the preferences, while closing is not. The showing and the
 * answer are both fired as `ReviewPopupSignal`.
 */
#include "game/app/review_app_notice.h"

#include <algorithm>

#include "core/signal_bus.h"
#include "game/app/analytics/analytics_signals.h"
#include "game/app/external_links.h"
#include "game/app/host.h"
#include "game/ui/popups/notice_popup_signal.h"
#include "platform/platform_services.h"

namespace corvane::app::ReviewAppNotice {
namespace {

using EState = ReviewPopupSignal::EState;

constexpr const char* AnsweredKey = "ReviewAnswered";

void Answer(SignalBus& bus, EState answer, int level) {
  platform::PlatformServices& platform = Host::Current().Platform();
  // `ShowIfDue` tests only whether the key exists. After closing at level 7 it is absent, so level
  // 12 asks again.
  if (answer != EState::Later) platform.Preferences.SetInt(AnsweredKey, 1);
  if (answer == EState::Rated) ExternalLinks::Open(platform, ExternalLinks::GooglePlayMaster);
  bus.Fire(ReviewPopupSignal{answer, level});
}

}  // namespace

void ShowIfDue(SignalBus& bus, int level) {
  if (std::ranges::count(LevelsToShow, level) == 0 || Host::Current().Platform().Preferences.HasKey(AnsweredKey))
    return;
  const auto answer = [&](EState state) -> Callback<void()> {
    // Runs after `ShowIfDue` has returned, hence the copies of `state` and `level`; the bus is
    // held by reference and must still exist.
    return {&bus, [&bus, state, level] { Answer(bus, state, level); }};
  };
  auto notice =
      ui::NoticePopupSignal::Confirm("Review/title", "Review/message", answer(EState::Rated), answer(EState::Never));
  notice.OnClose = answer(EState::Later);
  notice.NoDisposeButtonLeft = notice.NoDisposeButtonRight = true;
  bus.Fire(notice);
  // `None` reports that the prompt was brought up, before there is an answer.
  bus.Fire(ReviewPopupSignal{EState::None, level});
}

}  // namespace corvane::app::ReviewAppNotice
