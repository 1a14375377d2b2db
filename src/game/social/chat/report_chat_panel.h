#pragma once

#include "core/signal_bus.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/app/app_fwd.h"
#include "game/backend/backend_fwd.h"
#include "game/social/model/chat_message.h"
#include "game/ui/ui_fwd.h"

namespace corvane::social {

/// Opens on another sender's message: report the name or the message, copy the text, or view the sender's team.
class ReportChatPanel final : public engine::Component {
 public:
  static void Describe(Fields<ReportChatPanel>& f);

  /// Opens where the player's finger or the mouse is, and holds the chat list still while it is open. Without a message
  /// it only lets the list scroll again.
  void Show(const Shared<Message>& message);
  void Hide() { SetActive(false); }
  void SetChatList(Ref<engine::ScrollView> list) { _chatList = std::move(list); }

 private:
  void OnDisable() override { LetListScroll(true); }
  void LetListScroll(bool scrolls);
  /// At the pointer, as far as the panel then stays whole within its parent.
  bool PlaceAtPointer();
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
  Ref<engine::SceneObject> _frame;
  Ref<engine::ScrollView> _chatList;

 public:
  using Services = engine::Injected<&ReportChatPanel::_reports, &ReportChatPanel::_bus, &ReportChatPanel::_features>;
};

}  // namespace corvane::social
