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

void Conversation::Construct(Ref<DialogManager> dialogManager) {
  _dialogManager = std::move(dialogManager);
  _bubbleComment->OnComplete += {this, &Conversation::ShowText};
  _bubbleResponse->OnComplete += {this, &Conversation::ShowText};
}

void Conversation::Set(const items::GSItem& pilot, const items::GSItem& guard) {
  if (pilot.NameID == _speakerA && guard.NameID == _speakerB) return;
  Hide();
  const Shared<Dialog> dialog = _dialogManager->GetDialog({pilot.NameID, guard.NameID});
  _speakerA = dialog ? pilot.NameID : "";
  _speakerB = dialog ? guard.NameID : "";
  if (!dialog) return;
  _lines = dialog->Conversation();
  _nextLine = 0;
  _waited = 0;
}

void Conversation::Update() {
  if (!_waited) return;
  *_waited += Time::Delta();
  if (*_waited > _bubbleInterval) ShowText();
}

void Conversation::ShowText() {
  _waited.reset();
  if (_nextLine >= _lines.size()) return;
  const Dialog::Line& line = _lines[_nextLine++];
  (line.Speaker == _speakerA ? _bubbleComment : _bubbleResponse)->Show(line.Term);
}

void Conversation::Hide() {
  // An ended chat is over: the same pair again starts anew.
  _speakerA.clear();
  _speakerB.clear();
  _waited.reset();
  _bubbleComment->Skip();
  _bubbleResponse->Skip();
}

}  // namespace corvane::guards
