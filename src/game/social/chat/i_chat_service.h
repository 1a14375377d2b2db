#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/async.h"
#include "core/event.h"
#include "core/shared.h"
#include "game/social/model/chat_message.h"
#include "game/social/model/team_member_type.h"

namespace corvane::social {

struct ChatSetting;

/// A message made ready for a row: its look, its texts and its sender's rank.
struct MessageData {
  /// Empty for the empty row.
  const ChatSetting* Setting = nullptr;
  /// Set by the screen that adds the row.
  Shared<social::Message> Message;
  std::string Name;
  std::string Text;
  bool IsOther = false;
  bool IsAdmin = false;
  bool IsNew = false;
  std::string TeamTag;
  TeamMemberType Rank = TeamMemberType::None;
  std::string RankIcon;

  /// The term of the rank; empty for an administrator or without a rank.
  std::string RankTerm() const;
};

/// One chat channel: the global chat of the instance, or the chat of the player's team. Two are bound, by their keys.
class IChatService {
 public:
  using Messages = std::vector<Shared<Message>>;

  static constexpr std::string_view InstanceKey = "lastReadChatMessage";
  static constexpr std::string_view TeamKey = "lastReadTeamMessage";

  virtual ~IChatService() = default;

  virtual bool IsTeam() const = 0;
  /// Null without messages.
  virtual Shared<Message> LastMessage() const = 0;
  virtual int UnreadMessages() const = 0;
  virtual bool PreviewDisabled() const = 0;
  virtual void SetPreviewDisabled(bool disabled) = 0;
  /// True when the text was taken (sent, or shown here alone); false gives it back to the input.
  virtual Async<bool> SendMessage(std::string message) = 0;
  virtual void GetHistory() = 0;
  virtual void MarkAsRead() = 0;
  virtual MessageData FormatMessageForChat(const Shared<Message>& message, bool isNew) const = 0;

  Event<const Messages&> OnChatHistoryLoaded;
  /// Null after MarkAsRead, so that observers refresh.
  Event<const Shared<Message>&> OnMessageReceived;
  /// Null clears the pin.
  Event<const Shared<Message>&> OnPinnedMessageReceived;
};

}  // namespace corvane::social
