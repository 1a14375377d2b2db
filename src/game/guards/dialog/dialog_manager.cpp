#include "game/guards/dialog/dialog_manager.h"

#include <algorithm>

#include "core/text.h"

namespace corvane::guards {

DialogManager::DialogManager(const std::vector<std::string>& terms, Random random) : _random(random) {
  for (const std::string& term : terms) AddLine(term);
}

void DialogManager::AddLine(const std::string& term) {
  const std::vector<std::string> path = Split(term, '/');
  if (path.size() < 2) return;
  const std::vector<std::string> parts = Split(path[1], '#');
  const std::optional<int> place = parts.size() < 3 ? std::nullopt : ParseInt(parts[1]);
  if (!place) return;

  auto dialog = std::ranges::find_if(_dialogs, [&](const Shared<Dialog>& known) { return known->Name == parts[0]; });
  if (dialog == _dialogs.end()) {
    dialog = _dialogs.insert(dialog, MakeShared<Dialog>());
    (*dialog)->Name = parts[0];
  }
  (*dialog)->Add(*place, parts[2], term);
}

Shared<Dialog> DialogManager::GetDialog(const std::vector<std::string>& actors) {
  std::vector<Shared<Dialog>> candidates = _dialogs;
  for (const std::string& actor : actors) {
    std::erase_if(candidates, [&](const Shared<Dialog>& dialog) { return !dialog->HasActor(actor); });
  }
  return Dialog::SelectNext(candidates, _random);
}

}  // namespace corvane::guards
