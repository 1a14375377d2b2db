#pragma once

#include <string>
#include <utility>

#include "core/callback.h"
#include "core/core_fwd.h"
#include "engine/scene/component.h"
#include "game/ui/popups/tooltip_signal.h"

namespace corvane::ui {

/// Shows a tooltip at its own object. The message is a term or a ready text.
///
///     <GlyphButton icon="information" with="TooltipDisplayer" message="Arena/hint" onClick="OnClicked"/>
class TooltipDisplayer final : public engine::Component {
 public:
  static void Describe(Fields<TooltipDisplayer>& f);

  /// Asked at each tap, in place of the template's message.
  void SetMessage(Callback<std::string()> message) { _locaMessage = std::move(message); }
  void OnClicked();

  bool Disabled = false;

 private:
  Ref<SignalBus> _signalBus;
  Callback<std::string()> _locaMessage;
  std::string _message;
  ArrowDirection _arrowDirection = ArrowDirection::Up;
  bool _isColorBlue = true;

 public:
  using Services = engine::Injected<&TooltipDisplayer::_signalBus>;
};

}  // namespace corvane::ui
