/*
 * Turns each game moment into an event name with a list of parameters and hands both to Send.
 * Battle reports take a detour through SendForBattle, which puts the current formation sequence id
 * in front, so ReportNewFormationtoBattleSequence has to run before the battle reports that should
 * share an id. Some calls leave state for later ones: the reservation id is reused by the
 * cancellation, and the prepared dismantling figures wait for their report. The event names are
 * the string literals, which often differ from the method names.
 */
#include "core/format.h"
#include "core/time.h"
#include "engine/render/device_info.h"
#include "engine/render/window.h"
#include "game/app/analytics/analytics_controller.h"
#include "game/app/analytics/kelmar_stopwatch.h"
#include "game/battle/flow/model/battle_data.h"
#include "game/data/localization/localization_helper.h"
#include "game/guards/model/squad.h"
#include "game/quests/model/stars_awarded.h"

namespace corvane::app {

// The reports that features call: what each event is named, and what it carries.
namespace {

// Serves both as the limit up to which the items stay in one parameter and as the length of each
// piece beyond it.
constexpr std::size_t LongestItemsText = 100;
constexpr std::size_t MostItemParameters = 5;
constexpr std::size_t MostUnitParameters = 10;
/// Before anything is drawn the device does not tell: the figure of the graphics that the game asks for.
constexpr int RequestedShaderLevel = 35;

// The flags in these events travel as text made here, which keeps their spelling the same from
// event to event.
std::string Text(bool flag) {
  return Format("{0}", flag);
}

}  // namespace

// The context goes in front: id "Buy" in context "Shop" gives "Shop_Buy", and without a context
// the id stays "Buy". A context that is present but empty still adds the underscore.
std::string AnalyticsController::InContext(const std::string& id, const Context& context) {
  return context ? *context + "_" + id : id;
}

void AnalyticsController::ReportButtonClick(const std::string& id, States view, const Context& context,
                                            bool clickable) {
  // Chat events overwrite this same field, so it holds the latest id of either kind, already
  // joined with its context.
  _lastButtonClicked = InContext(id, context);
  Send("ButtonClick", {{"View", EnumName(view)}, {"Id", _lastButtonClicked}, {"Clickable", Text(clickable)}});
}

void AnalyticsController::ReportChatEvent(const std::string& id, const std::string& details, const Context& context,
                                          std::optional<double> seconds) {
  _lastButtonClicked = InContext(id, context);
  // The duration parameter is sent even when no time was given; it is then an empty text rather
  // than a zero, which would read as a measured duration.
  Send("ChatEvent", {{"ChatEvent_StepKey", details},
                     {"ChatEvent_IdKey", _lastButtonClicked},
                     {"ChatEvent_DurationKey", seconds ? FormatNumber(*seconds) : ""}});
}

void AnalyticsController::ReportDeviceProperties() {
  const engine::DeviceInfo device = engine::DeviceInfo::Read();
  const glm::ivec2 screen = engine::Window::ScreenSize();
  Send("DeviceProperties",
       {{"ScreenHeight", screen.y},
        {"ScreenWidth", screen.x},
        {"GraphicsDeviceName", device.GraphicsDeviceName},
        {"GraphicsDeviceVersion", device.GraphicsDeviceVersion},
        {"GraphicsMemorySizeKey", 0},
        {"SystemMemorySize", device.SystemMemoryMegabytes},
        {"BatteryLevel", engine::DeviceInfo::BatteryLevel()},
        {"GraphicsMultiThreaded", Text(false)},
        {"GraphicsShaderLevel", device.GraphicsShaderLevel ? device.GraphicsShaderLevel : RequestedShaderLevel},
        {"MaxTextureSize", device.MaxTextureSize},
        {"ProcessorCount", device.ProcessorCount},
        {"ProcessorFrequency", device.ProcessorMegahertz},
        {"ProcessorType", device.ProcessorType}});
}

// An empty response type goes out as the text "NULL", so the parameter is present and not blank.
void AnalyticsController::ReportGSError(const std::string& code, const std::string& message,
                                        const std::string& responseType) {
  Send("GSError",
       {{"Code", code}, {"Message", message}, {"ResponseType", responseType.empty() ? "NULL" : responseType}});
}

void AnalyticsController::ReportGSTiming(const std::string& requestName, double durationMilliseconds) {
  // The name must match exactly. A caller may pass the timing of other requests too, and they end
  // here without an event.
  if (requestName == "CONFIRM_BATTLE_START") Send("GSTiming", {{"BattleResponse", durationMilliseconds}});
}

// Sends the same stopwatch id and key as the end event, so the two can be paired even when several
// stopwatches share a key.
void AnalyticsController::ReportStopwatchStart(const KelmarStopwatch& stopwatch) {
  Send("stopwatch_start", {{"stopwatchID", stopwatch.StopwatchID()},
                           {"stopwatchEventKey", stopwatch.Key()},
                           {"StartFrameTime", stopwatch.StartFrameTime}});
}

// Expects a stopwatch that has been stopped, since the end time, frame count and average are
// filled in by its Stop. The frame figures are sent whether or not the stopwatch tracks frames.
void AnalyticsController::ReportStopwatchEnd(const KelmarStopwatch& stopwatch) {
  Send("stopwatch_end", {{"stopwatchID", stopwatch.StopwatchID()},
                         {"stopwatchEventKey", stopwatch.Key()},
                         {"StartFrameTime", stopwatch.StartFrameTime},
                         {"EndFrameTime", stopwatch.EndFrameTime},
                         {"ElapsedTime", stopwatch.ElapsedMilliseconds()},
                         {"BatteryDelta", stopwatch.BatteryDelta()},
                         {"TotalFrames", stopwatch.TotalFrames},
                         {"avgFPS", stopwatch.AverageFps},
                         {"minFPS", stopwatch.FpsMin},
                         {"maxFPS", stopwatch.FpsMax}});
}

void AnalyticsController::ReportNewFormationtoBattleSequence() {
  // Player "p7" gives "p7_" followed by the local date and time. Without a player id the text
  // begins with the underscore. The id is fixed here and not rebuilt per event, which is what ties
  // the reports of one sequence together.
  _formationSequenceId =
      _player.Read().PlayerId.value_or("") + "_" + data::LocalizationHelper::FormatLocalDate(Time::Now(), "G");
}

// Takes the parameters by value, so the insertion at the front changes only this copy. A report
// with no parameters of its own, such as the rematch, still carries the sequence id.
void AnalyticsController::SendForBattle(std::string_view event, Parameters parameters) {
  parameters.insert(parameters.begin(), {"formationSequenceId", _formationSequenceId});
  Send(event, parameters);
}

void AnalyticsController::ReportGuardReadyInFormation(const std::string& team, const std::string& guardName) {
  SendForBattle("ReportGuardReadyInFormation", {{"team", team}, {"guardName", guardName}});
}

void AnalyticsController::ReportBattleReservation(const std::string& reservationId) {
  // Returning before the assignment matters: a reservation that is not reported, or that has no
  // id, leaves the earlier id in place.
  if (!_isReady || reservationId.empty()) return;
  _reservationId = reservationId;
  SendForBattle("ReportBattleReservation", {{"reservationID", reservationId}});
}

// Takes no id from the caller and sends the one that the last accepted ReportBattleReservation
// kept.
void AnalyticsController::ReportOnCancelBattleReservation() {
  SendForBattle("ReportCancelBattleReservation", {{"reservationID", _reservationId}});
}

void AnalyticsController::ReportChallengeBattle(int challengeId) {
  SendForBattle("ReportChallengeBattle", {{"challengeID", challengeId}});
}

void AnalyticsController::ReportQuestBattle(int challengeId, int questId) {
  SendForBattle("ReportQuestBattle", {{"challengeID", challengeId}, {"questId", questId}});
}

void AnalyticsController::ReportConfirmBattleReservation(const std::string& battleId,
                                                         const battle::BattleData& battleData,
                                                         const quests::IStarsAwarded* starsAwarded) {
  // The number of rounds goes as text, so three rounds are "3". The player counts as the winner
  // when the attacking team won, so this report takes the player to be the attacker.
  Parameters parameters{{"battleID", battleId},
                        {"rounds", std::to_string(battleData.Rounds.size())},
                        {"playerWon", Text(battleData.WinningTeam == battle::BattleData::AttackingTeam)}};
  // Without an award the parameter is left out altogether, which keeps "no stars apply" distinct
  // from a count of zero.
  if (starsAwarded) parameters.push_back({"starsAwarded", starsAwarded->Stars()});
  if (const auto& squad = battleData.BattleSetUpData.AttackingSquad) {
    // Twelve units give unit_0 to unit_9, and the last two are not sent. A missing squad adds no
    // unit parameters, and the event still goes out.
    for (std::size_t index = 0; index < std::min(squad->Units.size(), MostUnitParameters); ++index) {
      parameters.push_back({"unit_" + std::to_string(index), squad->Units[index]->ToString()});
    }
  }
  SendForBattle("ReportBattleConfirm", std::move(parameters));
}

void AnalyticsController::ReportQuickBattle(const std::string& battleId) {
  SendForBattle("ReportQuickBattle", {{"battleID", battleId}});
}

void AnalyticsController::ReportBattleGuardsAssigned(const std::string& teamAssignment) {
  SendForBattle("BattleGuardsAssigned", {{"teamAssignment", teamAssignment}});
}

// The loading reports share the parameter name timeNeeded, in seconds; only the event name tells
// which stage was timed.
void AnalyticsController::ReportBattleLogicLoaded(float seconds) {
  SendForBattle("BattleLogicLoaded", {{"timeNeeded", seconds}});
}

void AnalyticsController::ReportBattleLoaded(float seconds) {
  SendForBattle("BattleLoaded", {{"timeNeeded", seconds}});
}

void AnalyticsController::ReportBattleUnloaded(float battleSeconds) {
  SendForBattle("ReportBattleUnloaded", {{"battleDuration", battleSeconds}});
}

void AnalyticsController::ReportBattleRematch() {
  SendForBattle("ReportBattleRematch");
}

void AnalyticsController::ReportBattleGroundLoaded(float seconds) {
  SendForBattle("ReportBattleGroundLoaded", {{"timeNeeded", seconds}});
}

void AnalyticsController::ReportBattleOutcome(bool playerWon) {
  SendForBattle("ReportBattleOutcome", {{"playerWon", Text(playerWon)}});
}

void AnalyticsController::ReportBattleRankChange(int oldRank, int newRank) {
  SendForBattle("ReportBattleRankChange", {{"oldRank", oldRank}, {"newRank", newRank}});
}

// First half of a two-step report: it sends nothing, and a second call before
// ReportItemsDismantled replaces the first one's figures.
void AnalyticsController::PrepareDismantling(int count, int itemId, int level) {
  _dismantleCount = count;
  _dismantleItemId = itemId;
  _dismantleLevel = level;
}

void AnalyticsController::ReportItemsDismantled() {
  // Leaves before the reset below, so figures prepared while analytics is not ready stay for a
  // later call.
  if (!_isReady) return;
  Send("ItemDismantled", {{"ItemCount", _dismantleCount}, {"ItemId", _dismantleItemId}, {"Level", _dismantleLevel}});
  // After a report of 5 items with id 12 at level 3, all three fields return to -1, so a report
  // without a new preparation carries -1 and not the old figures.
  PrepareDismantling(-1, -1, -1);
}

void AnalyticsController::ReportSpecialOfferPopup(int productId) {
  Send("SpecialOfferPopupShown", {{"NewProductId", productId}});
}

void AnalyticsController::ReportGetSourceDetailsUsage(const std::string& usage) {
  Send("GetSourceDetails", {{"Usage", usage}});
}

void AnalyticsController::ReportSourceOpened(const std::vector<items::ItemReward>& rewards, int sourceId) {
  std::string text;
  // Two rewards, id 7 at level 2 once and id 9 at level 1 three times, become "7_2_1, 9_1_3, ".
  // The closing separator stays and counts towards the length. No rewards give an empty text,
  // which is still sent as Items.
  for (const items::ItemReward& reward : rewards)
    text += Format("{0}_{1}_{2}, ", reward.Id, reward.Level, reward.Count);
  Parameters parameters;
  if (text.size() <= LongestItemsText) {
    parameters.push_back({"Items", text});
  } else {
    // A text of 250 characters becomes Items0 and Items1 with 100 each and Items2 with 50; piece 3
    // would start at 300, past the end, so the loop stops. The second condition also keeps substr
    // from a start beyond the text, which would throw. A cut may fall inside an entry, so the
    // pieces must be joined in order before they are split into entries. Five pieces carry at most
    // 500 characters.
    for (std::size_t piece = 0; piece < MostItemParameters && piece * LongestItemsText < text.size(); ++piece) {
      parameters.push_back({"Items" + std::to_string(piece), text.substr(piece * LongestItemsText, LongestItemsText)});
    }
  }
  parameters.push_back({"SourceId", sourceId});
  Send("SourceOpened", parameters);
}

void AnalyticsController::ReportDropTableRefresh(int resets, const std::string& tableGroup) {
  // The count of resets is sent as text, unlike the numeric ids and stages in the reports below.
  Send("DropTableRefresh", {{"Resets", std::to_string(resets)}, {"TableGroup", tableGroup}});
}

void AnalyticsController::ReportSalaryClaimed() {
  Send("SalaryClaimed");
}

void AnalyticsController::ReportTaskRewardsReceived(int taskId) {
  Send("CollectedTaskRewards", {{"TaskId", taskId}});
}

void AnalyticsController::ReportDailyRewardsReceived(int stage) {
  Send("CollectedDailyRewards", {{"DailyRewardsStage", stage}});
}

void AnalyticsController::ReportCollectStarReward(int index, int stars, int difficulty) {
  Send("CollectStarReward", {{"rewardIndex", index}, {"currentStars", stars}, {"difficulty", difficulty}});
}

// Passes the levels on unchanged, so an unknown one reaches the event as -1.
void AnalyticsController::ReportItemEnhanced(int itemId, int fromLevel, int toLevel) {
  Send("ItemEnhanced", {{"ItemId", itemId}, {"FromLevel", fromLevel}, {"ToLevel", toLevel}});
}

void AnalyticsController::ReportItemUnlocked(int itemId) {
  Send("ItemUnlocked", {{"ItemId", itemId}});
}

void AnalyticsController::ReportItemUpgraded(int itemId, int toStarLevel) {
  Send("ItemUpgraded", {{"ItemId", itemId}, {"ToStarLevel", toStarLevel}});
}

}  // namespace corvane::app
