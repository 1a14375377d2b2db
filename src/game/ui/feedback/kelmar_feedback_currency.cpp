/*
 * Flashes a change of balance on one of two labels, for credits or for sparks. Both public calls
 * lead to one shared step, which sets text and colour and starts a routine that fades the label
 * frame by frame. Each channel keeps its own label and routine handle, so a flash of one leaves
 * the other running.
 */
#include "game/ui/feedback/kelmar_feedback_currency.h"

#include "core/time.h"
#include "core/waits.h"
#include "engine/animation/feedback_sequence.h"
#include "engine/scene/component_type.h"
#include "engine/scene/theme.h"
#include "engine/text/label.h"

namespace corvane::ui {

using namespace engine;

namespace {

/// It fades in, stays and fades out for this long each.
constexpr float PhaseSeconds = 0.3f;
constexpr float FlashSeconds = 3 * PhaseSeconds;

}  // namespace

CORVANE_COMPONENT(KelmarFeedback_Currency);

void KelmarFeedback_Currency::Describe(Fields<KelmarFeedback_Currency>& f) {
  using Self = KelmarFeedback_Currency;
  f.Setter("creditsJuice", [](Self& self, Ref<Label> text) { self._credits.Text = text; }).Required();
  f.Setter("sparksJuice", [](Self& self, Ref<Label> text) { self._sparks.Text = text; }).Required();
}

void KelmarFeedback_Currency::OnEnable() {
  _credits.Text->SetActive(false);
  _sparks.Text->SetActive(false);
}

void KelmarFeedback_Currency::PlayCreditFeedback(const std::string& adjustment, Callback<void()> callback) {
  Play(_credits, adjustment, std::move(callback));
}

void KelmarFeedback_Currency::PlaySparksFeedback(const std::string& adjustment, Callback<void()> callback) {
  Play(_sparks, adjustment, std::move(callback));
}

void KelmarFeedback_Currency::Play(Channel& channel, const std::string& adjustment, Callback<void()> callback) {
  if (!Node().ActiveInHierarchy()) return callback();
  // The earlier routine has to end first, or two would set the alpha of one label and the older
  // would hide it too early.
  channel.Flash.Stop();
  channel.Text->SetText(adjustment);
  // Only a leading minus decides: "-20" gets the danger colour, "+20" and "20" the good one.
  channel.Text->SetColor(ThemeColor(adjustment.starts_with('-') ? "danger" : "good"));
  channel.Flash = StartRoutine(Flash(channel.Text, std::move(callback)));
}

Routine KelmarFeedback_Currency::Flash(Ref<Label> text, Callback<void()> callback) {
  text->SetActive(true);
  if (const auto sequence = text->GetComponent<FeedbackSequence>()) sequence->Play();
  for (float elapsed = 0; elapsed < FlashSeconds; elapsed += Time::Delta()) {
    // The nearer end of the flash sets the alpha: 0.15 / 0.3 = 0.5 at 0.15 s, 1.5 clamped to 1 at
    // 0.45 s, and 0.5 again at 0.75 s.
    text->SetAlpha(Clamp01(std::min(elapsed, FlashSeconds - elapsed) / PhaseSeconds));
    co_await NextFrame();
  }
  text->SetActive(false);
  callback();
}

}  // namespace corvane::ui
