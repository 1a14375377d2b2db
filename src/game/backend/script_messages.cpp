/*
 * Keeps one event per message key and passes each delivered message to the event under its key.
 */
#include "game/backend/script_messages.h"

#include <map>

#include "core/statics.h"

namespace corvane::backend {
namespace {
Static<std::map<std::string, Event<const ScriptMessage&>>> listeners;
}

Event<const ScriptMessage&>& MessageListeners(const std::string& key) {
  return (*listeners)[key];
}

void DeliverMessage(const ScriptMessage& message) {
  // Uses `find`, not `[]`, so unheard messages add no entries.
  if (const auto found = listeners->find(message.Key()); found != listeners->end()) found->second(message);
}

void ClearMessageListeners() {
  listeners.Reset();
}

}  // namespace corvane::backend
