/*
 * Plays a queue of dialogue lines, one at a time, on the compact or the full look, typing each out
 * over several frames. A request to go on first completes the typing, then moves to the next line;
 * after the last one the popup usually closes and tells its listeners. Those called while a line
 * comes up may themselves open or close a dialogue, so a turn counter stops the outdated call.
 */
#include "game/tutorial/dialogue/dialogue_popup.h"

#include "core/log.h"
#include "core/signal_bus.h"
#include "core/time.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "game/app/view_signals.h"
#include "game/tutorial/dialogue/dialogue_components.h"
#include "game/tutorial/i_ftue_controller.h"

namespace corvane::tutorial {
namespace {

constexpr int CharactersPerFrame = 4;
/// A frame this long shows the whole line.
constexpr float StallSeconds = 1;

}  // namespace

CORVANE_COMPONENT(DialoguePopup);

void DialoguePopup::Describe(Fields<DialoguePopup>& f) {
  f("compact", &DialoguePopup::_compact).Required();
  f("full", &DialoguePopup::_full).Required();
  f.Operation("TryShowNextDialogue", &DialoguePopup::TryShowNextDialogue);
}

void DialoguePopup::Construct() {
  _bus->Subscribe(this, &DialoguePopup::OnSignal);
  _bus->Subscribe(this, &DialoguePopup::OnHole);
  _bus->Subscribe<NextDialogueSignal>({this, &DialoguePopup::TryShowNextDialogue});
  GetComponent<engine::Canvas>()->SetSortingOrder(CanvasOrder);
}

DialogueComponent& DialoguePopup::Active() const {
  return _useFull ? *_full : *_compact;
}

void DialoguePopup::OnSignal(const Signal& signal) {
  _payloads = signal.Messages;
  _payloadIndex = 0;
  _endCallback = signal.EndCallback;
  // An empty batch still runs its end callback, through `Close`.
  if (_payloads.empty()) return Close();
  // The look being left is reset while `_useFull` still selects it.
  if (signal.UseFull != _useFull) Active().Reset();
  _useFull = signal.UseFull;
  ShowLine();
}

void DialoguePopup::OnHole(const Background3DHoleSignal& signal) {
  Active().SetBackgroundHole(signal.Hole);
}

void DialoguePopup::ShowLine() {
  // `Close` raises `_turn` too, so a mismatch after a call-out means that this line is no longer
  // current.
  const int turn = ++_turn;
  // A copy, since a call-out may replace or clear `_payloads`, and `ServeTutorial` edits the line.
  DialoguePayload line = _payloads[_payloadIndex];
  StopTyping();
  if (_tutorial->TutorialIsInProgress()) ServeTutorial(line);
  if (turn != _turn) return;

  SetActive(true);
  Active().ShowDialogue(line);
  if (turn != _turn) return;
  line.Callback();
  if (turn != _turn) return;

  // Typing is already stopped here, so an empty line is passed over at once, unless it has
  // `KeepOpenOnClick`.
  if (Active().Text().CharacterCount() == 0) return TryShowNextDialogue();
  Active().Text().SetVisibleCharacters(0);
  _animating = true;
}

void DialoguePopup::ServeTutorial(DialoguePayload& line) {
  line.ShowClose = false;
  if (line.SendAnalytics) _bus->Fire(DialogueAnalyticsSignal{line.TextTerm});
  if (line.Trigger != DialoguePayload::LoadLounge) return;
  Log::Info("{}", line.Trigger);
  _tutorial->SetAutomatedControl(true);
  _bus->Fire(app::ChangeViewSignal{.State = app::States::Lounge, .Force = true, .BypassLoadingPanel = true});
  _tutorial->SetAutomatedControl(false);
}

void DialoguePopup::Update() {
  if (!_animating) return;
  engine::Label& text = Active().Text();
  const int shown = text.VisibleCharacters() + CharactersPerFrame;
  // A line of 10 characters shows 4, then 8, then all, as 12 passes its end.
  if (shown >= text.CharacterCount() || Time::UnscaledDelta() >= StallSeconds) return StopTyping();
  text.SetVisibleCharacters(shown);
}

void DialoguePopup::StopTyping() {
  _animating = false;
  Active().Text().SetVisibleCharacters(engine::Label::AllCharacters);
}

void DialoguePopup::TryShowNextDialogue() {
  if (_payloads.empty()) return;
  if (_animating) return StopTyping();
  const DialoguePayload& line = _payloads[_payloadIndex];
  if (line.KeepOpenOnClick) return;

  if (_payloadIndex + 1 < _payloads.size()) {
    ++_payloadIndex;
    ShowLine();
  } else if (line.KeepOpenTillNextStep) {
    // The queue and the end callback are kept, as only `Close` runs the callback.
    Active().HideText();
  } else {
    Close();
  }
}

// The popup is at rest before anyone hears of it, since they may open the next dialogue.
void DialoguePopup::Close() {
  const bool wasShown = Node().ActiveSelf();
  ++_turn;
  _payloads.clear();
  _payloadIndex = 0;
  StopTyping();
  Active().Reset();
  SetActive(false);

  // Emptied before it runs, so that a `Close` from within the callback does not repeat it.
  std::exchange(_endCallback, {})();
  if (wasShown) _bus->Fire(TutorialSignal{TutorialHooks::Continue});
  _bus->Fire(DialogueCloseSignal{});
}

}  // namespace corvane::tutorial
