/*
 * Defines what the quest requests answer with, each on top of the common `GSResponse`. Lines and
 * quests are held by shared pointer, so they can be handed on without copying.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/backend/model/gs_response.h"
#include "game/quests/model/quest_line.h"

namespace corvane::quests {

// Adds no fields, but gives the request a response type of its own.
struct CollectQuestLinesRewardResponse : backend::GSResponse {};

struct GetQuestLinesResponse : backend::GSResponse {
  std::vector<QuestLinesCollection> QuestLines;
  // The type is qualified because the member has the same name.
  quests::DifficultyProgress DifficultyProgress;

  static void Describe(Fields<GetQuestLinesResponse>& f);
};

struct JoinQuestLineResponse : backend::GSResponse {
  bool IsJoined = false;
  // Can be empty, so test it before use.
  Shared<QuestLineData> QuestLineAdded;

  static void Describe(Fields<JoinQuestLineResponse>& f);
};

struct UnlockQuestResponse : backend::GSResponse {
  Shared<QuestData> NewQuestDetails;

  static void Describe(Fields<UnlockQuestResponse>& f);
};

struct CloseQuestResponse : backend::GSResponse {
  // Optional, so that no next quest differs from a quest with the id 0.
  std::optional<int> ActiveQuestId;
  std::optional<int> CurrentIndex;

  static void Describe(Fields<CloseQuestResponse>& f);
};

}  // namespace corvane::quests
