/*
 * Collects what happens in the game, from direct Report calls as well as from signals, and passes
 * it to the platform's telemetry. The facts about the player come through a small interface that
 * is read afresh when properties are refreshed, so the controller holds no model of the player,
 * only the values it sent last. Initialize has to run before analytics events get through, and
 * Dispose closes that path again.
 */
#pragma once

#include <cstdint>
#include <map>

#include "core/async.h"
#include "core/clock.h"
#include "core/core_fwd.h"
#include "core/event.h"
#include "core/lifecycle.h"
#include "core/shared.h"
#include "game/app/analytics/i_analytics_controller.h"
#include "platform/platform_fwd.h"
#include "platform/telemetry.h"

namespace corvane::app {

struct VersionInformation;

/// Who is playing, as far as analytics is concerned.
class IAnalyticsPlayer {
 public:
  // A snapshot returned by value, so later changes to the player show only in the next Read.
  struct Facts {
    bool IsRegistered = false;
    /// Neither without an account.
    std::optional<std::string> PlayerId;
    std::optional<std::string> ServerInstance;
    // Empty stands for no character; Level then has no meaning and is not reported.
    std::string CharacterName;
    int Level = 0;
  };

  virtual ~IAnalyticsPlayer() = default;
  // Called for each event that refreshes the properties, so an implementation should answer
  // quickly.
  virtual Facts Read() = 0;
  // Called from Bind once the platform has a token, which may be long after the start.
  virtual void SetPushToken(const std::string& token) = 0;

  // To be raised by the implementation; the controller listens from its construction on.
  Event<> OnTutorialCompleted;
};

/// Sends the game's reports, and those that it makes of signals, to the platform's telemetry. Owned by the container.
class AnalyticsController final : public Object,
                                  public IAnalyticsController,
                                  public IInitializable,
                                  public IDisposable {
 public:
  // The bus and the player are kept as plain references and have to outlive the controller; the
  // platform and the version are shared.
  AnalyticsController(SignalBus& signalBus, Shared<platform::PlatformServices> platform,
                      Shared<VersionInformation> version, IAnalyticsPlayer& player);

  // Returns at once while Bind waits on in the background.
  void Initialize() override { Bind().Forget(); }
  // Still uses the bus, the player and the platform, so it has to run while they exist.
  void Dispose() override;
  void OnApplicationPause(bool isPaused);

  void ReportButtonClick(const std::string& id, States view, const Context& context, bool clickable) override;
  void ReportChatEvent(const std::string& id, const std::string& details, const Context& context,
                       std::optional<double> seconds) override;
  void ReportDeviceProperties() override;
  void ReportGSError(const std::string& code, const std::string& message, const std::string& responseType) override;
  void ReportGSTiming(const std::string& requestName, double durationMilliseconds) override;
  void ReportStopwatchStart(const KelmarStopwatch& stopwatch) override;
  void ReportStopwatchEnd(const KelmarStopwatch& stopwatch) override;
  void ReportNewFormationtoBattleSequence() override;
  void ReportGuardReadyInFormation(const std::string& team, const std::string& guardName) override;
  void ReportBattleReservation(const std::string& reservationId) override;
  void ReportOnCancelBattleReservation() override;
  void ReportChallengeBattle(int challengeId) override;
  void ReportQuestBattle(int challengeId, int questId) override;
  void ReportConfirmBattleReservation(const std::string& battleId, const battle::BattleData& battleData,
                                      const quests::IStarsAwarded* starsAwarded) override;
  void ReportQuickBattle(const std::string& battleId) override;
  void ReportBattleGuardsAssigned(const std::string& teamAssignment) override;
  void ReportBattleLogicLoaded(float seconds) override;
  void ReportBattleLoaded(float seconds) override;
  void ReportBattleUnloaded(float battleSeconds) override;
  void ReportBattleRematch() override;
  // Only stores the id; nothing is sent.
  void SetBattleID(const std::string& battleId) override { _battleId = battleId; }
  void ReportBattleGroundLoaded(float seconds) override;
  void ReportBattleOutcome(bool playerWon) override;
  void ReportBattleRankChange(int oldRank, int newRank) override;
  void PrepareDismantling(int count, int itemId, int level) override;
  void ReportItemsDismantled() override;
  // Sends nothing; the override is there to fill the interface.
  void ReportStoreItemClick(int) override {}
  void ReportSpecialOfferPopup(int productId) override;
  void ReportGetSourceDetailsUsage(const std::string& usage) override;
  void ReportSourceOpened(const std::vector<items::ItemReward>& rewards, int sourceId) override;
  void ReportDropTableRefresh(int resets, const std::string& tableGroup) override;
  void ReportSalaryClaimed() override;
  void ReportTaskRewardsReceived(int taskId) override;
  void ReportDailyRewardsReceived(int stage) override;
  void ReportCollectStarReward(int index, int stars, int difficulty) override;
  void ReportItemEnhanced(int itemId, int fromLevel, int toLevel) override;
  void ReportItemUnlocked(int itemId) override;
  void ReportItemUpgraded(int itemId, int toStarLevel) override;

 private:
  using Parameters = platform::EventParameters;
  using Cache = std::map<std::string, std::optional<std::string>, std::less<>>;

  static std::string InContext(const std::string& id, const Context& context);

  // Defined in the source file, so it can be used only where that definition is seen.
  template <class Signal, class Handler>
  void On(Handler handler);
  Async<> Bind();
  void Subscribe();
  void SubscribeToProgress();
  void SubscribeToEconomy();
  void SetStartUpProperties();
  void RefreshUserProperties();
  // A value of nullopt is passed on too, as a property without a value.
  void SetUserProperty(const std::string& name, const std::optional<std::string>& value);
  void SetCrashKey(const std::string& name, const std::string& value);
  void StartAttribution();
  void StartAppEvents();

  /// Whether an event first brings the player's user properties up to date.
  enum class Refresh : std::uint8_t { Properties, None };
  // With Refresh::None the event goes out under the properties as they were last sent, and the
  // player is not read.
  void Send(std::string_view event, const Parameters& parameters = {}, Refresh refresh = Refresh::Properties);
  void SendForBattle(std::string_view event, Parameters parameters = {}, Refresh refresh = Refresh::Properties);
  // Takes two lists, since the clients may expect different keys or spellings for the same event.
  void SendStandard(platform::StandardEvent event, const Parameters& attribution, const Parameters& appEvent);
  void ReportPlayerLeft(bool isPause);
  void ReportViewChange(const std::string& state);

  SignalBus& _signalBus;
  Shared<platform::PlatformServices> _platform;
  Shared<VersionInformation> _version;
  IAnalyticsPlayer& _player;
  // What the client was last told. A missing entry was never sent; an entry without a value was
  // sent as such.
  Cache _userProperties;
  Cache _crashKeys;
  // The character's name, whereas _crashUserId holds the player's id; the two clients know the
  // player differently.
  std::string _analyticsUserId;
  std::string _crashUserId;
  // Empty until the first view is reported, and "Unfocus" from a pause until the next view change.
  std::string _lastState;
  std::string _lastButtonClicked;
  std::string _formationSequenceId;
  std::string _reservationId;
  std::string _battleId;
  int _dismantleCount = 0;
  int _dismantleItemId = 0;
  int _dismantleLevel = 0;
  // When the current view was entered or the game last came back from a pause, whichever is later.
  Instant _viewStart;
  // Set by Bind and cleared by Dispose; Send drops events while it is false.
  bool _isReady = false;
};

}  // namespace corvane::app
