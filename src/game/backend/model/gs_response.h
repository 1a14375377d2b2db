#pragma once

#include <optional>
#include <vector>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/backend/model/character_payloads.h"
#include "game/backend/model/gs_balance.h"
#include "game/backend/model/gs_error.h"
#include "game/challenges/model/task_modified_payload.h"
#include "game/items/model/drop_counter.h"
#include "game/items/model/item_transaction_data.h"
#include "game/items/model/reward.h"
#include "game/quests/model/quest_modified_payload.h"
#include "game/quests/model/stars_awarded.h"

namespace corvane::backend {

/// The base of every answer's record: the payloads that any answer may carry. Whoever receives a record owns it.
struct GSResponse {
  static void Describe(Fields<GSResponse>& f);

  virtual ~GSResponse() = default;

  std::optional<CharacterLevelingMessagePayload> LevelData;
  std::optional<std::vector<challenges::TaskModifiedPayload>> DailyTaskUpdated;
  std::optional<std::vector<challenges::TaskModifiedPayload>> GeneralTaskUpdated;
  std::optional<std::vector<quests::QuestModifiedPayload>> QuestObjectiveUpdated;
  bool QuestLineUpdated = false;
  Shared<quests::QuestStarsAwarded> QuestStarsAwarded;
  Shared<quests::ChallengeStarsAwarded> ChallengeStarsAwarded;
  Shared<quests::CalendarChallengeStarsAwarded> CalendarChallengeStarsAwarded;
  std::optional<GSBalance> BalanceBefore;
  std::optional<GSBalance> BalanceAfter;
  std::optional<GSBalance> DeltaBalance;
  std::vector<items::ItemTransactionData> ItemTransactions;
  std::vector<Shared<items::Reward>> RewardsDelivered;
  std::optional<items::DropTableDetails> DropTableDetails;
};

/// The result of an awaitable request. Test `Error` first: it is set whenever there is no record, and may come with
/// one.
template <class Record>
struct GSResponseAsync {
  Shared<Record> Data;
  std::optional<GSError> Error;
};

}  // namespace corvane::backend
