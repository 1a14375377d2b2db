#include "game/app/no_connection_panel.h"

#include "core/log.h"
#include "core/statics.h"
#include "core/waits.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "game/ui/popups/notice_popup.h"
#include "platform/backend/backend_link.h"
#include "platform/platform_services.h"

namespace corvane::app {
namespace {

using engine::Tween;

constexpr float FadeSeconds = 0.25f;
constexpr int MostRetries = 15;
constexpr double RetrySeconds = 1;
constexpr double LongestSilenceSeconds = 1.5;

Static<Ref<NoConnectionPanel>> instance;

}  // namespace

CORVANE_COMPONENT(NoConnectionPanel);

Ref<NoConnectionPanel> NoConnectionPanel::Instance() {
  return *instance;
}

void NoConnectionPanel::Awake() {
  *instance = this;
  SetActive(false);
}

void NoConnectionPanel::Show(bool persistent) {
  if (Node().ActiveSelf() || (persistent && ui::NoticePopup::IsActive())) return;
  Tween::Cancel(Node());
  GetComponent<engine::CanvasGroup>()->SetAlpha(0);
  SetActive(true);
  Tween::Alpha(Node(), 1, FadeSeconds).Unscaled();
  StartRoutine(WatchConnection(persistent));
}

void NoConnectionPanel::Hide() {
  Tween::Cancel(Node());
  Tween::Alpha(Node(), 0, FadeSeconds).Unscaled().OnComplete({this, [this] { SetActive(false); }});
}

bool NoConnectionPanel::HasConnection() const {
  const platform::BackendLink& link = _platform->Link();
  if (const double silence = link.SecondsSinceLastMessage(); silence > LongestSilenceSeconds) {
    Log::Info("Connection check: Last message received was {} seconds ago.", static_cast<int>(silence));
    return false;
  }
  // A link without a network is closed, so this covers reachability as well.
  if (!link.IsAuthenticated()) {
    Log::Info("Connection check: GS is not available or not authenticated.");
    return false;
  }
  return true;
}

Routine NoConnectionPanel::WatchConnection(bool persistent) {
  for (int retries = 0; !HasConnection(); ++retries) {
    // A notice is how the player goes on from a failed request, a sign-in say, whose retry alone can bring the
    // connection that a persistent panel waits for; the panel must not cover it.
    if (persistent && ui::NoticePopup::IsActive()) {
      Log::Info("NoConnectionPanel: A notice waits for the player. Hiding panel.");
      Hide();
      co_return;
    }
    if (!persistent && retries >= MostRetries) {
      Log::Info("NoConnectionPanel: Maximum retries reached. Hiding panel.");
      Hide();
      co_return;
    }
    co_await DelayUnscaled(RetrySeconds);
  }
  Log::Info("NoConnectionPanel: Connection should be available again. Hiding panel.");
  Hide();
}

}  // namespace corvane::app
