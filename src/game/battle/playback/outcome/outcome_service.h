#pragma once

#include "core/async.h"
#include "core/dependency.h"
#include "core/object.h"
#include "game/app/app_fwd.h"
#include "game/backend/backend_fwd.h"
#include "game/battle/flow/model/outcome_data.h"
#include "game/challenges/challenges_fwd.h"
#include "game/quests/quests_fwd.h"

namespace corvane::battle {

class IBattleController;

/// What follows a battle and must outlast its popup. A service.
class OutcomeService final : public Object {
 public:
  OutcomeService(Lazy<quests::IQuestService> quests, app::IAnalyticsController& analytics, IBattleController& battles,
                 challenges::IChallengeController& challenges, backend::ITransactionController& transactions)
      : _quests(std::move(quests)),
        _analytics(analytics),
        _battles(battles),
        _challenges(challenges),
        _transactions(transactions) {}

  /// Closes a quest that was won, so that its rewards join the battle's, and then has all of them shown.
  Async<> CollectRewards(Shared<OutcomeData> outcome);
  void ReportBattleEnded(const Shared<OutcomeData>& outcome);
  void Rematch(const Shared<OutcomeData>& outcome);

 private:
  Async<> CloseQuest(Shared<OutcomeDataQuest> outcome);

  Lazy<quests::IQuestService> _quests;
  app::IAnalyticsController& _analytics;
  IBattleController& _battles;
  challenges::IChallengeController& _challenges;
  backend::ITransactionController& _transactions;
};

}  // namespace corvane::battle
