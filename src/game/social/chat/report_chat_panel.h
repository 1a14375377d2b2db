#pragma once

#include "core/signal_bus.h"
#include "engine/scene/component.h"
#include "game/social/model/chat_message.h"

namespace corvane::app {
class IFeatureController;
}
namespace corvane::backend {
class IGS_DTPS_Module;
}
namespace corvane::engine {
class Label;
}
namespace corvane::ui {
class KelmarButton;
}

namespace corvane::social {

/// Opens on another sender's message: report the name or the message, copy the text, or view the sender's team.
class ReportChatPanel final : public engine::Component {
 public:
  static void Describe(Fields<ReportChatPanel>& f);
  void Construct(Ref<backend::IGS_DTPS_Module> reports, Ref<SignalBus> bus, Ref<app::IFeatureController> features);

  void Show(const Shared<Message>& message);
  void Hide() { SetActive(false); }

 private:
  void OnReportPlayerNameClicked();
  void OnReportMessageClicked();
  void OnCopyMessageClicked();
  void OnViewTeamClicked();
  bool CanViewTeam() const;

  Ref<backend::IGS_DTPS_Module> _reports;
  Ref<SignalBus> _bus;
  Ref<app::IFeatureController> _features;
  Shared<Message> _message;
  Ref<engine::Label> _sender;
  Ref<engine::Label> _text;
  Ref<ui::KelmarButton> _viewTeamButton;
};

}  // namespace corvane::social
