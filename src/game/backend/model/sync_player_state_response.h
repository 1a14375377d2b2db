#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/backend/model/character_data.h"
#include "game/backend/model/feature_settings.h"
#include "game/backend/model/gs_response.h"
#include "game/challenges/model/calendar_challenge.h"
#include "game/challenges/model/daily_challenges.h"
#include "game/challenges/model/task.h"
#include "game/data/model/sync_status.h"

namespace corvane::backend {

/// Everything that changes at the daily reset.
struct SyncPlayerStateResponse : GSResponse {
  static void Describe(Fields<SyncPlayerStateResponse>& f);

  Shared<backend::CharacterData> CharacterData;
  std::optional<challenges::GeneralTasksData> GeneralTasksData;
  Shared<challenges::TasksDetails> DailyTasks;
  std::vector<Shared<challenges::DailyChallenges>> DailyChallenges;
  std::optional<data::MetaList> MetaList;
  std::int64_t SecondsToInstanceReset = 0;
  Shared<challenges::CalendarChallengeDetails> CalendarChallengeDetails;
  std::optional<backend::FeatureSettings> FeatureSettings;
};

/// The calendar-challenge part of a state sync, handed on once the synced collections have begun to catch up.
struct CalendarChallengeStateSynced {
  Shared<challenges::CalendarChallengeDetails> Details;
};

}  // namespace corvane::backend
