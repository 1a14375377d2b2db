/*
 * Keeps a dialog's lines in a map keyed by id, which yields them in order, and draws one dialog
 * out of several candidates. The draw reads and updates the ChanceData of the shared dialogs, so
 * earlier picks shape later ones.
 */
#include "game/guards/dialog/dialog.h"

#include <algorithm>

#include "core/random.h"

namespace corvane::guards {

Shared<Dialog> Dialog::SelectNext(const std::vector<Shared<Dialog>>& dialogs, Random& random) {
  std::vector<Shared<Dialog>> fresh = dialogs;
  std::erase_if(fresh, [](const Shared<Dialog>& dialog) { return dialog->ChanceData.Recent; });
  if (fresh.empty()) return dialogs.empty() ? nullptr : dialogs.front();

  int sum = 0;
  for (const Shared<Dialog>& dialog : fresh) sum += dialog->ChanceData.Count;
  std::vector<int> bounds;
  int total = 0;
  for (const Shared<Dialog>& dialog : fresh) {
    // Counts 0, 1 and 3 sum to 4 and weigh 1, 4 and 4, so the bounds are 1, 5 and 9: a draw of 0
    // takes the first, 1 to 4 the second, 5 to 8 the third. The added 1 keeps a dialog with Count
    // 0 drawable and the total above zero.
    total += (sum - dialog->ChanceData.Count) * dialog->ChanceData.Count + 1;
    bounds.push_back(total);
  }
  const auto drawn = std::ranges::upper_bound(bounds, random.Range(0, total)) - bounds.begin();
  const Shared<Dialog> pick = fresh[static_cast<std::size_t>(drawn)];

  ++pick->ChanceData.Count;
  for (const Shared<Dialog>& dialog : dialogs) dialog->ChanceData.Recent = dialog == pick;
  return pick;
}

void Dialog::Add(int id, std::string speaker, std::string term) {
  _conversation[id] = {std::move(speaker), std::move(term)};
}

bool Dialog::HasActor(const std::string& speaker) const {
  return std::ranges::any_of(_conversation, [&](const auto& line) { return line.second.Speaker == speaker; });
}

std::vector<Dialog::Line> Dialog::Conversation() const {
  std::vector<Line> lines;
  lines.reserve(_conversation.size());
  for (const auto& [id, line] : _conversation) lines.push_back(line);
  return lines;
}

}  // namespace corvane::guards
