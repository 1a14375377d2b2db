/*
 * Builds dialogs from a list of terms and hands them out by speaker. The constructor starts Load,
 * which parses on a worker and then fills _dialogs, so GetDialog finds nothing before that.
 * GetDialog filters the list and leaves the choice to Dialog::SelectNext.
 */
#include "game/guards/dialog/dialog_manager.h"

#include <algorithm>

#include "core/text.h"
#include "core/workers.h"

namespace corvane::guards {

DialogManager::DialogManager(std::vector<std::string> terms, Random random) : _random(random) {
  Load(std::move(terms)).Forget();
}

Async<> DialogManager::Load(std::vector<std::string> terms) {
  std::vector<Dialog> dialogs = co_await RunOnWorker([terms = std::move(terms)] { return Read(terms); });
  for (Dialog& dialog : dialogs) _dialogs.push_back(MakeShared<Dialog>(std::move(dialog)));
  _isLoaded = true;
}

std::vector<Dialog> DialogManager::Read(const std::vector<std::string>& terms) {
  std::vector<Dialog> dialogs;
  for (const std::string& term : terms) {
    const std::vector<std::string> path = Split(term, '/');
    if (path.size() < 2) continue;
    const std::vector<std::string> parts = Split(path[1], '#');
    const std::optional<int> place = parts.size() < 3 ? std::nullopt : ParseInt(parts[1]);
    if (!place) continue;

    auto dialog = std::ranges::find(dialogs, parts[0], &Dialog::Name);
    if (dialog == dialogs.end()) {
      dialog = dialogs.insert(dialog, Dialog());
      dialog->Name = parts[0];
    }
    dialog->Add(*place, parts[2], term);
  }
  return dialogs;
}

Shared<Dialog> DialogManager::GetDialog(const std::vector<std::string>& actors) {
  // Only the list is copied: the dialogs in it are shared, so the counts that SelectNext changes
  // last from one call to the next.
  std::vector<Shared<Dialog>> candidates = _dialogs;
  for (const std::string& actor : actors) {
    std::erase_if(candidates, [&](const Shared<Dialog>& dialog) { return !dialog->HasActor(actor); });
  }
  return Dialog::SelectNext(candidates, _random);
}

}  // namespace corvane::guards
