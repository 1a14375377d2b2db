#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/object.h"
#include "game/tutorial/dialogue/dialogue_signals.h"

namespace corvane::quests {

/// The conversations around quests. A service. Nothing lists them: each spoken line is a term named
/// "Quests/QuestLine/<line id>#<quest index>#<order>#<speaker's item id>", or the same under "QuestLineOutro".
class QuestLineDialogueManager final : public Object {
 public:
  /// Keys of any other form are passed over.
  explicit QuestLineDialogueManager(const std::vector<std::string>& termKeys);

  /// Empty for a quest without one.
  std::vector<tutorial::DialoguePayload> GetDialoguePopupPayload(int questLineId, int questIndex, bool outro) const;

 private:
  struct DialogueData {
    std::string Term;
    int SpeakerId = 0;
  };

  void AddDialog(const std::string& key);

  /// By line id, quest index and whether it is the outro; then by order.
  std::map<std::tuple<int, int, bool>, std::map<int, DialogueData>> _conversations;
};

}  // namespace corvane::quests
