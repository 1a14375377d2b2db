// Components that let a template open a notice without any code of its own.

#include "core/enum_names.h"
#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/text/localization.h"
#include "game/app/i_view_controller.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::ui {
namespace {

/// Explains the current screen, from the terms "Help/Headline/<State>" and "Help/Message/<State>".
class HelpButton final : public engine::Component {
 public:
  static void Describe(Fields<HelpButton>& f) { f.Operation("OnClicked", &HelpButton::OnClicked); }

 private:
  void OnClicked() {
    const std::string state = EnumName(_screens->CurrentState());
    NoticePopupSignal notice = NoticePopupSignal::OneButton({}, {});
    // A screen without help texts gets no notice, rather than one that shows their keys.
    const engine::Localization& terms = engine::Localization::Get();
    const auto termOrNothing = [&](std::string key) { return terms.HasTerm(key) ? key : std::string(); };
    notice.Headline = termOrNothing("Help/Headline/" + state);
    notice.Message = termOrNothing("Help/Message/" + state);
    _signalBus->Fire(notice);
  }

  Ref<SignalBus> _signalBus;
  Lazy<app::IStateMachineController> _screens;

 public:
  using Services = engine::Injected<&HelpButton::_signalBus, &HelpButton::_screens>;
};

class TriggerNoticeMessagePopup final : public engine::Component {
 public:
  static void Describe(Fields<TriggerNoticeMessagePopup>& f) {
    f("message", &TriggerNoticeMessagePopup::_message).Required();
    f("buttonTextId", &TriggerNoticeMessagePopup::_buttonTextId);
    f.Operation("ActivateDialoguePopup", &TriggerNoticeMessagePopup::ActivateDialoguePopup);
  }

 private:
  void ActivateDialoguePopup() { _signalBus->Fire(NoticePopupSignal::Info(_message, _buttonTextId)); }

  Ref<SignalBus> _signalBus;
  std::string _message;
  ButtonTextId _buttonTextId = ButtonTextId::Ok;

 public:
  using Services = engine::Injected<&TriggerNoticeMessagePopup::_signalBus>;
};

}  // namespace

CORVANE_COMPONENT(HelpButton);
CORVANE_COMPONENT(TriggerNoticeMessagePopup);

}  // namespace corvane::ui
