#include "game/quests/service/quest_line_dialogue_manager.h"

#include "core/text.h"

namespace corvane::quests {

QuestLineDialogueManager::QuestLineDialogueManager(const std::vector<std::string>& termKeys) {
  for (const std::string& key : termKeys) AddDialog(key);
}

void QuestLineDialogueManager::AddDialog(const std::string& key) {
  const auto parts = Split(key, '/');
  if (parts.size() != 3) return;

  std::vector<int> numbers;
  for (const auto& piece : Split(parts[2], '#')) {
    const auto number = ParseInt(piece);
    if (!number) return;
    numbers.push_back(*number);
  }
  if (numbers.size() != 4) return;
  _conversations[{numbers[0], numbers[1], parts[1].contains("QuestLineOutro")}][numbers[2]] = {key, numbers[3]};
}

std::vector<tutorial::DialoguePayload> QuestLineDialogueManager::GetDialoguePopupPayload(int questLineId,
                                                                                         int questIndex,
                                                                                         bool outro) const {
  const auto conversation = _conversations.find({questLineId, questIndex, outro});
  if (conversation == _conversations.end()) return {};

  // An outro speaks over the outcome, whose rewards and buttons fill the middle and the foot of the screen: it stands
  // at the top, over the title that the player has read.
  const auto position = outro ? tutorial::DialoguePosition::Top : tutorial::DialoguePosition::Bottom;
  std::vector<tutorial::DialoguePayload> lines;
  bool onLeft = true;
  for (const auto& [order, spoken] : conversation->second) {
    if (!lines.empty() && lines.back().Speaker != spoken.SpeakerId) onLeft = !onLeft;
    lines.push_back({.TextTerm = spoken.Term,
                     .Speaker = spoken.SpeakerId,
                     .SpeakerPositionLeft = onLeft,
                     .ShowClose = true,
                     .Position = position});
  }
  lines.back().Close = true;
  return lines;
}

}  // namespace corvane::quests
