/*
 * Turns a backend answer into a progress signal when it reports any progress, and names the fields
 * of the quest completion message.
 */
#include "game/challenges/model/mission_signals.h"

#include "core/fields.h"

namespace corvane::challenges {

std::optional<MissionProgressChangedSignal> MissionProgressChangedSignal::Of(const backend::GSResponse& response) {
  // Presence counts, not content: an answer that carries an empty task list still yields a signal.
  if (!response.DailyTaskUpdated && !response.GeneralTaskUpdated && !response.QuestObjectiveUpdated &&
      !response.QuestStarsAwarded && !response.ChallengeStarsAwarded) {
    return std::nullopt;
  }
  // The typed fallback for both task lists. Receivers get a list they can loop over even when the
  // answer carried only, say, quest stars.
  const std::vector<TaskModifiedPayload> noTasks;
  return MissionProgressChangedSignal{
      response.DailyTaskUpdated.value_or(noTasks), response.GeneralTaskUpdated.value_or(noTasks),
      response.QuestObjectiveUpdated.value_or(std::vector<quests::QuestModifiedPayload>()), response.QuestStarsAwarded,
      response.ChallengeStarsAwarded};
}

void QuestCompletedMessage::Details::Describe(Fields<Details>& f) {
  f("questLineID", &Details::QuestLineID);
  f("questID", &Details::QuestID);
  f("requirementIndex", &Details::RequirementIndex);
}

void QuestCompletedMessage::Describe(Fields<QuestCompletedMessage>& f) {
  f("challengeID", &QuestCompletedMessage::ChallengeID);
  f("questDetails", &QuestCompletedMessage::QuestDetails);
}

}  // namespace corvane::challenges
