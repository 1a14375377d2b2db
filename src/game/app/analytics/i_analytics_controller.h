#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/app/model/states.h"
#include "game/battle/battle_fwd.h"
#include "game/items/model/reward.h"
#include "game/quests/quests_fwd.h"

namespace corvane::app {

class KelmarStopwatch;

/// Turns moments of the game into analytics events. Each goes out at once, or is dropped while the service starts.
class IAnalyticsController {
 public:
  using Context = std::optional<std::string>;

  virtual ~IAnalyticsController() = default;

  virtual void ReportButtonClick(const std::string& id, States view, const Context& context, bool clickable) = 0;
  virtual void ReportChatEvent(const std::string& id, const std::string& details, const Context& context = {},
                               std::optional<double> seconds = {}) = 0;
  virtual void ReportDeviceProperties() = 0;
  virtual void ReportGSError(const std::string& code, const std::string& message, const std::string& responseType) = 0;
  /// Only the start of a battle is reported.
  virtual void ReportGSTiming(const std::string& requestName, double durationMilliseconds) = 0;
  virtual void ReportStopwatchStart(const KelmarStopwatch& stopwatch) = 0;
  virtual void ReportStopwatchEnd(const KelmarStopwatch& stopwatch) = 0;

  /// Makes the id that the battle reports below carry, until the next call.
  virtual void ReportNewFormationtoBattleSequence() = 0;
  virtual void ReportGuardReadyInFormation(const std::string& team, const std::string& guardName) = 0;
  virtual void ReportBattleReservation(const std::string& reservationId) = 0;
  virtual void ReportOnCancelBattleReservation() = 0;
  virtual void ReportChallengeBattle(int challengeId) = 0;
  virtual void ReportQuestBattle(int challengeId, int questId) = 0;
  /// `starsAwarded` may be null.
  virtual void ReportConfirmBattleReservation(const std::string& battleId, const battle::BattleData& battleData,
                                              const quests::IStarsAwarded* starsAwarded) = 0;
  virtual void ReportQuickBattle(const std::string& battleId) = 0;
  virtual void ReportBattleGuardsAssigned(const std::string& teamAssignment) = 0;
  virtual void ReportBattleLogicLoaded(float seconds) = 0;
  virtual void ReportBattleLoaded(float seconds) = 0;
  virtual void ReportBattleUnloaded(float battleSeconds) = 0;
  virtual void ReportBattleRematch() = 0;
  /// Keeps the id of the battle being loaded; sends nothing.
  virtual void SetBattleID(const std::string& battleId) = 0;
  virtual void ReportBattleGroundLoaded(float seconds) = 0;
  virtual void ReportBattleOutcome(bool playerWon) = 0;
  virtual void ReportBattleRankChange(int oldRank, int newRank) = 0;

  virtual void ReportGetSourceDetailsUsage(const std::string& usage) = 0;
  virtual void ReportSourceOpened(const std::vector<items::ItemReward>& rewards, int sourceId) = 0;
  virtual void ReportDropTableRefresh(int resets, const std::string& tableGroup) = 0;
  virtual void ReportSalaryClaimed() = 0;
  virtual void ReportTaskRewardsReceived(int taskId) = 0;
  virtual void ReportDailyRewardsReceived(int stage) = 0;
  virtual void ReportCollectStarReward(int index, int stars, int difficulty) = 0;
  /// These three take -1 for a value that is not known.
  virtual void ReportItemEnhanced(int itemId, int fromLevel, int toLevel) = 0;
  virtual void ReportItemUnlocked(int itemId) = 0;
  virtual void ReportItemUpgraded(int itemId, int toStarLevel) = 0;
  /// Keeps what the next report of a dismantling carries.
  virtual void PrepareDismantling(int count, int itemId, int level) = 0;
  /// Reports what `PrepareDismantling` kept, and forgets it.
  virtual void ReportItemsDismantled() = 0;
  /// Does nothing.
  virtual void ReportStoreItemClick(int productId) = 0;
  virtual void ReportSpecialOfferPopup(int productId) = 0;
};

}  // namespace corvane::app
