/*
 * Maps the answer to a state sync, adding character, task, challenge and settings data to the
 * common response fields. The parts are separate keys, most of them held in types that can be
 * empty.
 */
#include "game/backend/model/sync_player_state_response.h"

#include "core/fields.h"

namespace corvane::backend {

void SyncPlayerStateResponse::Describe(Fields<SyncPlayerStateResponse>& f) {
  f.Base<GSResponse>();
  f("characterData", &SyncPlayerStateResponse::CharacterData);
  f("generalTasks", &SyncPlayerStateResponse::GeneralTasksData);
  f("dailyTasks", &SyncPlayerStateResponse::DailyTasks);
  // A plain vector has no null state, so emptiness is what marks the challenges as left out.
  f("challenges", &SyncPlayerStateResponse::DailyChallenges).OmitEmpty();
  f("metaList", &SyncPlayerStateResponse::MetaList);
  f("secsToInstanceReset", &SyncPlayerStateResponse::SecondsToInstanceReset);
  f("calendarChallenges", &SyncPlayerStateResponse::CalendarChallengeDetails);
  f("featureSettings", &SyncPlayerStateResponse::FeatureSettings);
}

}  // namespace corvane::backend
