#pragma once

#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "game/ui/popups/base_popup.h"
#include "game/ui/popups/toaster_signal.h"

namespace corvane::ui {

/// A message strip that shows for a fixed time, through a screen change too, and takes no input.
class Toaster final : public BasePopup {
 public:
  using Signal = ToasterSignal;

  static void Describe(Fields<Toaster>& f);
  void Show(const Signal& signal);

 private:
  Ref<engine::Label> _messageBox;
  Ref<engine::Icon> _icon;
  Ref<engine::Shape> _strip;
  engine::Color _errorColor;
  float _displayTime = 2.5f;
};

}  // namespace corvane::ui
