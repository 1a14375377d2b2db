/*
 * Plays a dialog between two speakers line by line. Set fetches the lines and arms a timer, Update
 * runs it, and ShowText shows the first line. From then on each bubble's OnComplete calls
 * ShowNextLine, until _nextLine reaches the end of _lines.
 */
#include "game/guards/dialog/conversation.h"

#include "core/time.h"
#include "engine/scene/component_type.h"
#include "game/guards/dialog/chat_bubble.h"
#include "game/guards/dialog/dialog_manager.h"
#include "game/items/model/gs_item.h"

namespace corvane::guards {

CORVANE_COMPONENT(Conversation);

void Conversation::Describe(Fields<Conversation>& f) {
  f("comment", &Conversation::_bubbleComment).Required();
  f("response", &Conversation::_bubbleResponse).Required();
  f("interval", &Conversation::_bubbleInterval);
}

void Conversation::Construct() {
  _bubbleComment->OnComplete += {this, &Conversation::ShowNextLine};
  _bubbleResponse->OnComplete += {this, &Conversation::ShowNextLine};
}

void Conversation::Set(const items::GSItem& pilot, const items::GSItem& guard) {
  // A failed lookup clears both names, so a pair without a dialog never matches here and is looked
  // up again on the next call.
  if (!_speakerA.empty() && !_speakerB.empty() && pilot.NameID == _speakerA && guard.NameID == _speakerB) return;
  _speakerA = pilot.NameID;
  _speakerB = guard.NameID;
  const Shared<Dialog> dialog = _dialogManager->GetDialog({_speakerA, _speakerB});
  if (!dialog) {
    _speakerA.clear();
    _speakerB.clear();
    return;
  }
  _lines = dialog->Conversation();
  _nextLine = 0;
  _time = 0;
  _textSet = true;
}

void Conversation::Update() {
  if (!_textSet) return;
  if (_showText) return ShowText();
  _time += Time::Delta();
  if (_time > _bubbleInterval) _showText = true;
}

void Conversation::ShowText() {
  // Clearing both flags stops Update from starting the chat again; later lines come from the
  // bubbles, not the timer.
  _textSet = _showText = false;
  _time = 0;
  ShowNextLine();
}

void Conversation::ShowNextLine() {
  if (_nextLine >= _lines.size()) return;
  const Dialog::Line& line = _lines[_nextLine++];
  (line.Speaker == _speakerA ? _bubbleComment : _bubbleResponse)->Show(line.Term);
}

void Conversation::Hide() {
  _textSet = _showText = false;
  _time = 0;
  _bubbleComment->Skip();
  _bubbleResponse->Skip();
}

}  // namespace corvane::guards
