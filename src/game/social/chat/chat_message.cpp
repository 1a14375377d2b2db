#include "game/social/chat/chat_message.h"

#include "engine/scene/component_type.h"
#include "engine/text/icon.h"
#include "engine/text/label.h"
#include "engine/text/localized_text.h"
#include "engine/ui/linear_layout.h"
#include "game/data/localization/emoji_processor.h"
#include "game/social/chat/chat_settings.h"
#include "game/ui/controls/open_hyperlinks.h"

namespace corvane::social {

CORVANE_COMPONENT(ChatMessage);

void ChatMessage::Describe(Fields<ChatMessage>& f) {
  f("rank", &ChatMessage::_rank).Required();
  f("labelLoca", &ChatMessage::_labelLoca).Required();
  f("rankImage", &ChatMessage::_rankImage).Required();
  f("senderLabel", &ChatMessage::_senderLabel).Required();
  f("messageLabel", &ChatMessage::_messageLabel).Required();
  f("background", &ChatMessage::_background).Required();
  f("layout", &ChatMessage::_layout).Required();
  f("ignoreOffset", &ChatMessage::_ignoreOffset);
  f("appendNameToMessage", &ChatMessage::_appendNameToMessage);
  f("ignoreColor", &ChatMessage::_ignoreColor);
  f("hyperlinks", &ChatMessage::_hyperlinks);
  f.Operation("OnButtonClicked", &ChatMessage::OnButtonClicked);
}

void ChatMessage::Awake() {
  _messageLabel->SetPreprocessor(&data::KelmarEmojiProcessor::PreprocessText);
}

void ChatMessage::SetData(const MessageData& data, bool isTeam) {
  _data = data;
  // An administrator's line pushed live carries its kind in its payload, not in its type.
  if (_hyperlinks)
    _hyperlinks->SetEnabled(data.Message && (data.Message.As<AdminMessage>() || data.Message->Type == "admin"));
  if (!data.Setting) {
    _senderLabel->SetText("");
    _messageLabel->SetText("");
    _rank->SetActive(false);
    return;
  }
  std::string sender = data.Name;
  if (!data.TeamTag.empty()) sender += " [" + data.TeamTag + "]";
  _senderLabel->Node().SetActive(!_appendNameToMessage);
  _senderLabel->SetText(sender);
  _messageLabel->SetText(_appendNameToMessage ? "<b>" + sender + ":</b> " + data.Text : data.Text);
  _rank->SetActive(isTeam && !data.RankTerm().empty());
  if (_rank->ActiveSelf()) {
    _labelLoca->SetTerm(data.RankTerm());
    // The rank is written in the message's colour, which sets it apart from the name beside it.
    _labelLoca->GetLabel().SetColor(data.Setting->MessageColor);
    _rankImage->SetIcon(data.RankIcon);
    _rankImage->SetColor(data.Setting->MessageColor);
  }
  if (_ignoreColor) {
    _background->SetColor(engine::Color::White);
  } else {
    _background->SetColor(data.Setting->BackgroundColor);
    _senderLabel->SetColor(data.Setting->NameColor);
    _messageLabel->SetColor(data.Setting->MessageColor);
  }
  SetOffset();
}

// The player's own messages keep clear of the row's left, others' of its right. The bubble is as wide as its text, up
// to the most that the template allows, and stands on its own side however wide the screen.
void ChatMessage::SetOffset() {
  if (_ignoreOffset || !_data.Setting) return;
  engine::Insets padding = _layout->Padding();
  padding.Left = _data.IsOther ? 0 : OwnOffset;
  padding.Right = _data.IsOther ? OwnOffset : 0;
  _layout->SetPadding(padding);
  _layout->SetAlignment(_data.IsOther ? glm::vec2(0, 1) : glm::vec2(1, 1));
}

}  // namespace corvane::social
