/*
 * Works out unread counts, cleans typed lines and styles links, from its arguments alone.
 */
#include "game/social/model/chat_rules.h"

#include <algorithm>

#include "core/text.h"

namespace corvane::social {

int UnreadCount(const std::vector<Shared<Message>>& messages, const std::string& lastReadId,
                const std::string& playerId) {
  const auto lastOf = [&](auto matches) {
    const auto found = std::find_if(messages.rbegin(), messages.rend(), matches);
    // The base of a reverse iterator lies one past its element, hence the step back.
    return found == messages.rend() ? messages.end() : std::prev(found.base());
  };
  // An empty id must not match a message that has none.
  auto found = lastOf([&](const auto& message) { return !lastReadId.empty() && message->Id == lastReadId; });
  if (found == messages.end()) {
    found = lastOf([&](const auto& message) { return message->FromId == playerId; });
    if (found == messages.end()) return static_cast<int>(messages.size());
  }
  int count = 0;
  // With a read, then b from the player and c and d from others, the count goes 0, 1, 2.
  for (auto it = std::next(found); it != messages.end(); ++it) count = (*it)->FromId == playerId ? 0 : count + 1;
  return count;
}

std::optional<std::string> PrepareChatText(std::string_view text) {
  if (IsBlank(text)) return std::nullopt;
  std::string prepared = ReplaceAll(Trim(text), "\t", "    ");
  // Measured after the tabs grow: 298 units and one inner tab make 302 and are refused.
  if (Utf16Length(prepared) > ChatMessageLengthCap) return std::nullopt;
  return prepared;
}

std::string StyleAdminLinks(std::string_view text) {
  return ReplaceAll(ReplaceAll(text, "<link=", "<Style=Link><link="), "</link>", "</link></Style>");
}

}  // namespace corvane::social
