#pragma once

// The rules of a chat channel that need no service: what counts as unread, and what a typed line becomes.

#include <optional>
#include <string>
#include <vector>

#include "core/shared.h"
#include "game/social/model/chat_message.h"

namespace corvane::social {

inline constexpr std::size_t ChatMessageLengthCap = 300;

/// The messages after the last one read, or else after the player's own last one, that others sent; a line of the
/// player's own counts them from nought again. Without either mark, every message is unread.
int UnreadCount(const std::vector<Shared<Message>>& messages, const std::string& lastReadId,
                const std::string& playerId);

/// A typed line as it is sent: trimmed, with each tab as four blanks. Empty when it is blank or longer than the cap.
std::optional<std::string> PrepareChatText(std::string_view text);

/// An administrator's text with each of its links wrapped in the link style, so that it reads as one.
std::string StyleAdminLinks(std::string_view text);

}  // namespace corvane::social
