#pragma once

#include "core/event.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/social/chat/i_chat_service.h"
#include "game/ui/ui_fwd.h"

namespace corvane::social {

/// One row of a chat: the sender with tag and rank, and the text. What players wrote shows as written; an
/// administrator's text may hold markup and links.
class ChatMessage final : public engine::Component {
 public:
  static constexpr float OwnOffset = 100;

  static void Describe(Fields<ChatMessage>& f);

  void SetData(const MessageData& data, bool isTeam);
  void SetOffset();
  const MessageData& Data() const { return _data; }
  std::string Id() const { return _data.Message ? _data.Message->Id : ""; }

  Event<ChatMessage&> OnChatMessageClicked;

 private:
  void Awake() override;
  void OnButtonClicked() { OnChatMessageClicked(*this); }

  MessageData _data;
  Ref<engine::SceneObject> _rank;
  /// The line of the sender and the rank, hidden when it has neither to show.
  Ref<engine::SceneObject> _header;
  Ref<engine::LocalizedText> _labelLoca;
  Ref<engine::Icon> _rankImage;
  Ref<engine::Label> _senderLabel;
  /// On the message label: an administrator's links can be tapped. A preview row has none.
  Ref<ui::OpenHyperlinks> _hyperlinks;
  Ref<engine::Label> _messageLabel;
  Ref<engine::Graphic> _background;
  Ref<engine::LinearLayout> _layout;
  bool _ignoreOffset = false;
  bool _appendNameToMessage = false;
  bool _ignoreColor = false;
};

}  // namespace corvane::social
