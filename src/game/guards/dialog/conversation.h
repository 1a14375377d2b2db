#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/guards/dialog/dialog.h"
#include "game/items/items_fwd.h"

namespace corvane::guards {

class ChatBubble;
class DialogManager;

/// Lets a pilot and a guard chat in two bubbles. The template guards/conversation.
class Conversation final : public engine::Component {
 public:
  static void Describe(Fields<Conversation>& f);
  void Construct();

  /// Picks a chat for the two, if they have one, and starts it after a while. The same pair again changes nothing.
  void Set(const items::GSItem& pilot, const items::GSItem& guard);
  /// Shows the next line now.
  void ShowText();
  /// Ends the chat. The pair stays, so that the same two do not start again.
  void Hide();

 private:
  void Update() override;
  /// Each line's bubble, as the one before it ends.
  void ShowNextLine();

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
  /// The first line is awaited, and then due.
  bool _textSet = false;
  bool _showText = false;
  float _time = 0;

 public:
  using Services = engine::Injected<&Conversation::_dialogManager>;
};

}  // namespace corvane::guards
