/*
 * Builds the conversations around quests out of nothing but the names of localization terms. The
 * constructor sorts each key that fits into a map by line, quest and outro, and
 * GetDialoguePopupPayload later turns one such entry into popup lines, in rising order.
 */
#include "game/quests/service/quest_line_dialogue_manager.h"

#include <fmt/format.h>

#include "core/text.h"

namespace corvane::quests {

QuestLineDialogueManager::QuestLineDialogueManager(const std::vector<std::string>& termKeys) {
  for (const std::string& key : termKeys) AddDialog(key);
}

void QuestLineDialogueManager::AddDialog(const std::string& key) {
  // Any three-part key may hold a line; a line of the intro form may also carry further parts after its numbers.
  const auto parts = Split(key, '/');
  // With three parts the middle one is free, but a longer key must have exactly "QuestLine" there.
  if (parts.size() < 3 || (parts.size() > 3 && parts[1] != "QuestLine")) return;

  std::vector<int> numbers;
  for (const auto& piece : Split(parts[2], '#')) {
    const auto number = ParseInt(piece);
    if (!number) return;
    numbers.push_back(*number);
  }
  if (numbers.size() != 4) return;
  const bool outro = parts[1].contains("QuestLineOutro");
  // The stored term is the canonical one of its form, whatever the key looked like.
  std::string term = fmt::format("Quests/{}/{}#{}#{}#{}", outro ? "QuestLineOutro" : "QuestLine", numbers[0],
                                 numbers[1], numbers[2], numbers[3]);
  // Two keys with the same four leading values, such as an order used twice in one conversation,
  // leave only the later one.
  _conversations[{numbers[0], numbers[1], outro}][numbers[2]] = {std::move(term), numbers[3]};
}

std::vector<tutorial::DialoguePayload> QuestLineDialogueManager::GetDialoguePopupPayload(int questLineId,
                                                                                         int questIndex,
                                                                                         bool outro) const {
  const auto conversation = _conversations.find({questLineId, questIndex, outro});
  if (conversation == _conversations.end()) return {};

  std::vector<tutorial::DialoguePayload> lines;
  bool onLeft = true;
  for (const auto& [order, spoken] : conversation->second) {
    // The side changes with the speaker, not with each line: speakers 7, 7, 9, 7 stand left, left,
    // right, left.
    if (!lines.empty() && lines.back().Speaker != spoken.SpeakerId) onLeft = !onLeft;
    lines.push_back({.TextTerm = spoken.Term,
                     .Speaker = spoken.SpeakerId,
                     .SpeakerPositionLeft = onLeft,
                     .ShowClose = true,
                     .Position = tutorial::DialoguePosition::Bottom});
  }
  // There is a last line here, since AddDialog creates a conversation only together with a line.
  lines.back().Close = true;
  return lines;
}

}  // namespace corvane::quests
