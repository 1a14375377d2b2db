/*
 * Shows one translated line at a time. Show starts the Chat routine, which sets the alpha frame by
 * frame, waits, deactivates the bubble and raises OnComplete. _isRunning refuses a second line
 * meanwhile, and OnDisable is what clears it.
 */
#include "game/guards/dialog/chat_bubble.h"

#include "core/text.h"
#include "core/time.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"

namespace corvane::guards {

CORVANE_COMPONENT(ChatBubble);

void ChatBubble::Describe(Fields<ChatBubble>& f) {
  f("label", &ChatBubble::_bubble).Required();
  f("fadeSpeedSeconds", &ChatBubble::_fadeSpeedSeconds);
  f("pauseTimeSeconds", &ChatBubble::_pauseTimeSeconds);
  f("pauseAfterTimeSeconds", &ChatBubble::_pauseAfterTimeSeconds);
}

void ChatBubble::Show(std::string_view term) {
  if (_isRunning) return;
  const std::string text = engine::Localization::Get().Translate(term).value_or("");
  _bubble->SetText(text);
  SetActive(!IsBlank(text));
  StartRoutine(Chat());
}

void ChatBubble::OnDisable() {
  _isRunning = false;
  GetComponent<engine::CanvasGroup>()->SetAlpha(0);
}

Routine ChatBubble::Chat() {
  _isRunning = true;
  const Ref<engine::CanvasGroup> group = GetComponent<engine::CanvasGroup>();
  const float length = 2 * _fadeSpeedSeconds + _pauseTimeSeconds;
  for (float time = 0; time < length; time += Time::Delta()) {
    // With the defaults the length is 5 seconds: the quotient is 0.4 at 0.5 s, reaches 1 at 1.25 s
    // and falls below it again after 3.75 s.
    group->SetAlpha(std::min(time, length - time) / _fadeSpeedSeconds);
    co_await NextFrame();
  }
  group->SetAlpha(0);
  co_await Delay(_pauseAfterTimeSeconds);
  // Deactivating first lets OnDisable clear _isRunning, so a listener of OnComplete can call Show
  // on this same bubble at once.
  SetActive(false);
  OnComplete();
}

}  // namespace corvane::guards
