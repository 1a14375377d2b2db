#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/guards/dialog/dialog.h"

namespace corvane::items {
struct GSItem;
}

namespace corvane::guards {

class ChatBubble;
class DialogManager;

/// Lets a pilot and a guard chat in two bubbles. The template guards/conversation.
class Conversation final : public engine::Component {
 public:
  static void Describe(Fields<Conversation>& f);
  void Construct(Ref<DialogManager> dialogManager);

  /// Picks a chat for the two, if they have one, and starts it after a while. The same pair again changes nothing
  /// while its chat runs.
  void Set(const items::GSItem& pilot, const items::GSItem& guard);
  /// Shows the next line now.
  void ShowText();
  /// Ends the chat; the next `Set` starts one even for the same pair.
  void Hide();

 private:
  void Update() override;

  Ref<DialogManager> _dialogManager;
  /// The pilot's, and everyone else's.
  Ref<ChatBubble> _bubbleComment;
  Ref<ChatBubble> _bubbleResponse;
  /// Seconds before the first line.
  float _bubbleInterval = 10;

  std::string _speakerA;
  std::string _speakerB;
  std::vector<Dialog::Line> _lines;
  std::size_t _nextLine = 0;
  /// Set while the first line is awaited.
  std::optional<float> _waited;
};

}  // namespace corvane::guards
