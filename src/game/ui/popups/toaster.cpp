/*
 * Fills a message strip from its signal, colours it for an error, and starts the timer that closes
 * it.
 */
#include "game/ui/popups/toaster.h"

#include "core/text.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/text/icon.h"
#include "engine/text/label.h"
#include "engine/ui/shape.h"
#include "game/backend/model/gs_error.h"
#include "game/ui/popups/term_or_text.h"

namespace corvane::ui {

CORVANE_COMPONENT(Toaster);

ToasterSignal ToasterSignal::FromError(const backend::GSError& error) {
  // A code without a translation gives an empty message, for which Show hides the strip.
  return {engine::Localization::Get().Translate("Errors/" + error.Code).value_or(""), true};
}

void Toaster::Describe(Fields<Toaster>& f) {
  f.Base<BasePopup>();
  f("message", &Toaster::_messageBox).Required();
  f("icon", &Toaster::_icon).Required();
  f("strip", &Toaster::_strip).Required();
  f("errorColor", &Toaster::_errorColor).Required();
  f("displayTime", &Toaster::_displayTime);
}

void Toaster::Show(const Signal& signal) {
  _messageBox->SetText(TermOrText(signal.Message));
  _strip->SetActive(!IsBlank(signal.Message));
  if (signal.IsError) {
    _strip->SetLine(_errorColor);
    _icon->SetColor(_errorColor);
    _icon->SetIcon("alert-circle");
  }
  // Runs for a blank message too, so a popup with a hidden strip still closes. Unscaled keeps the
  // display time independent of the game's time scale.
  engine::Tween::DelayedCall(this, _displayTime, &Toaster::Close).Unscaled();
}

}  // namespace corvane::ui
