/*
 * Ties named keys to the members of a dialogue line, so that its data can be filled in by name.
 */
#include "game/tutorial/dialogue/dialogue_signals.h"

#include "core/fields.h"

namespace corvane::tutorial {

// `Close` and `Callback` have no key here, so a line filled by these keys keeps their defaults,
// false and empty; code that builds a line sets them itself.
void DialoguePayload::Describe(Fields<DialoguePayload>& f) {
  f("textTerm", &DialoguePayload::TextTerm);
  f("videoTerm", &DialoguePayload::VideoTerm);
  f("speaker", &DialoguePayload::Speaker);
  f("speakerPositionLeft", &DialoguePayload::SpeakerPositionLeft);
  f("hidePortrait", &DialoguePayload::HidePortrait);
  f("trigger", &DialoguePayload::Trigger);
  f("isTransparentBG", &DialoguePayload::IsTransparentBG);
  f("keepOpenOnClick", &DialoguePayload::KeepOpenOnClick);
  f("showContinue", &DialoguePayload::ShowContinue);
  f("showClose", &DialoguePayload::ShowClose);
  f("keepVideoOpen", &DialoguePayload::KeepVideoOpen);
  f("loopVideo", &DialoguePayload::LoopVideo);
  f("position", &DialoguePayload::Position);
  f("sendAnalytics", &DialoguePayload::SendAnalytics);
  f("keepOpenTillNextStep", &DialoguePayload::KeepOpenTillNextStep);
}

}  // namespace corvane::tutorial
