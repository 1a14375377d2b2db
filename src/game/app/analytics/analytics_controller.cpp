/*
 * Turns signals and events of the game into reports for the platform's analytics, attribution,
 * app-event and crash clients. The constructor subscribes and starts the attribution and app-event
 * clients, while Bind waits for the analytics client and then opens the gate that Send tests. Send
 * brings the user properties up to date before it logs an event, and caches hold back values that
 * have not changed. Milestones such as a finished tutorial also go through SendStandard, which
 * does not depend on that gate.
 */
#include "game/app/analytics/analytics_controller.h"

#include "core/format.h"
#include "core/log.h"
#include "core/signal_bus.h"
#include "core/text.h"
#include "core/time.h"
#include "core/waits.h"
#include "engine/render/device_info.h"
#include "engine/scene/engine.h"
#include "game/app/analytics/analytics_signals.h"
#include "game/app/analytics/benchmark_controller.h"
#include "game/app/version_information.h"
#include "game/app/view_signals.h"
#include "game/backend/backend_signals.h"
#include "game/backend/model/character_payloads.h"
#include "game/backend/script_messages.h"
#include "game/challenges/model/calendar_rewards.h"
#include "game/economy/model/balance_signals.h"
#include "game/economy/model/shop_signals.h"
#include "game/tutorial/model/tutorial_signals.h"
#include "platform/platform_services.h"

namespace corvane::app {

namespace {

using platform::StandardEvent;

constexpr std::string_view AttributionPreference = "analytics_appOpenAttribution";

// Leaves the parameter out altogether when there is no text for it.
void AddUnlessEmpty(platform::EventParameters& parameters, std::string name, const std::string& value) {
  if (!value.empty()) parameters.push_back({std::move(name), value});
}

// The prefix tells two balances in one event apart: an empty one gives "Soft" and "Premium",
// "Delta" gives "DeltaSoft" and "DeltaPremium". A missing balance adds nothing.
void AddBalance(platform::EventParameters& parameters, const std::string& prefix,
                const std::optional<backend::GSBalance>& balance) {
  if (!balance) return;
  parameters.push_back({prefix + "Soft", balance->Credits()});
  parameters.push_back({prefix + "Premium", balance->Sparks()});
}

// A null reward gives no parameters, and one that is neither an item nor a currency gives its type
// alone.
platform::EventParameters ParametersOf(const Shared<items::Reward>& reward) {
  if (!reward) return {};
  platform::EventParameters parameters{{"RewardType", std::string(reward->Type())}};
  if (const auto item = reward.As<items::ItemReward>()) {
    parameters.push_back({"ItemId", std::to_string(item->Id)});
    parameters.push_back({"ItemCount", std::to_string(item->Count)});
  } else if (const auto currency = reward.As<items::CurrencyReward>()) {
    parameters.push_back({"CurrencyAmount", std::to_string(currency->Amount)});
    parameters.push_back({"CurrencyType", EnumName(currency->CurrencyType())});
  }
  return parameters;
}

}  // namespace

AnalyticsController::AnalyticsController(SignalBus& signalBus, Shared<platform::PlatformServices> platform,
                                         Shared<VersionInformation> version, IAnalyticsPlayer& player)
    : _signalBus(signalBus),
      _platform(std::move(platform)),
      _version(std::move(version)),
      _player(player),
      _viewStart(Time::Now()) {
  Subscribe();
  SubscribeToProgress();
  SubscribeToEconomy();
  BenchmarkController::SetAnalyticsController(this);
  StartAttribution();
  StartAppEvents();
}

void AnalyticsController::Dispose() {
  // Has to come before the gate closes, or Send would drop it.
  ReportPlayerLeft(false);
  _isReady = false;
  _signalBus.UnsubscribeAll(*this);
  engine::Engine::Current().Paused.RemoveAll(*this);
}

// Subscribes with this controller as the owner, which is how Dispose can remove all such handlers
// with one call.
template <class Signal, class Handler>
void AnalyticsController::On(Handler handler) {
  _signalBus.Subscribe<Signal>({this, [handler](const Signal& signal) { handler(signal); }});
}

void AnalyticsController::Subscribe() {
  engine::Engine::Current().Paused += {this, &AnalyticsController::OnApplicationPause};
  On<ViewChangedSignal>([this](const auto& signal) {
    // Reported before the clock is set anew, since the report measures the time spent in the view
    // being left.
    ReportViewChange(EnumName(signal.State));
    _viewStart = Time::Now();
  });
  On<backend::ReportAnalyticsGSErrorSignal>(
      [this](const auto& error) { ReportGSError(error.Code, error.Message, error.ResponseType); });
  On<backend::ReportAnalyticsGSTimingSignal>(
      [this](const auto& timing) { ReportGSTiming(timing.RequestName, timing.DurationMilliseconds); });
  On<ReportAnalyticsClientErrorSignal>(
      [this](const auto& error) { Send("ClientError", {{"Code", error.Code}, {"Message", error.Message}}); });
  On<ReviewPopupSignal>([this](const auto& review) {
    const std::string action = EnumName(review.ActionTaken);
    const std::string level = std::to_string(review.Level);
    // Goes straight to attribution, so the app-event client gets no rating; unlike the event
    // below, it does not wait for Bind.
    _platform->Telemetry.Attribution->TrackEvent(StandardEvent::Rated, {{"param_1", action}, {"level", level}});
    Send("ReviewPopup", {{"Level", level}, {"Action", action}});
  });
}

void AnalyticsController::SubscribeToProgress() {
  const auto onRegistered = [this] {
    const Parameters method{{"registration_method", "email"}};
    SendStandard(StandardEvent::CompletedRegistration, method, method);
    Send("PlayerRegistered");
  };
  backend::ScriptMessage_playerRegistered::Listener() += {this, onRegistered};
  const auto onTutorialCompleted = [this] {
    // The two clients are given success in different spellings: "True" for attribution, "1" for
    // app events.
    SendStandard(StandardEvent::CompletedTutorial, {{"success", "True"}}, {{"success", "1"}});
    Send("TutorialCompleted");
  };
  _player.OnTutorialCompleted += {this, onTutorialCompleted};
  On<tutorial::TutorialAnalyticsData>([this](const auto& step) {
    Send("TutorialEvent",
         {{"TutorialEvent_StepKey", step.Desc}, {"TutorialEvent_IdKey", InContext(step.Id, step.Context)}});
  });
  On<backend::CharacterLeveledUpSignal>([this](const auto& levelUp) {
    const Parameters level{{"level", std::to_string(levelUp.NewLevel)}};
    SendStandard(StandardEvent::AchievedLevel, level, level);
    Send("LevelUp", {{"NewLevel", levelUp.NewLevel}, {"CurrentXp", std::to_string(levelUp.CurrentXp)}});
  });
}

void AnalyticsController::SubscribeToEconomy() {
  On<economy::BalanceTransactionSignal>([this](const auto& transaction) {
    Parameters parameters{{"Reason", "balanceChanged"}};
    AddBalance(parameters, "", transaction.AfterBalance);
    AddBalance(parameters, "Delta", transaction.DeltaBalance);
    Send("BalanceChanged", parameters);
  });
  On<economy::ProductPurchasedSignal>([this](const auto& purchase) {
    // Only a purchase without a store id counts as soft; an id of nothing but spaces is taken as
    // none. Other purchases send nothing here.
    if (Trim(purchase.StoreId).empty()) Send("SoftProductPurchase", {{"NewProductId", purchase.ProductId}});
  });
  On<challenges::CollectedCalendarRewardSignal>([this](const auto& signal) {
    const auto& reward = signal.CollectedReward;
    Send("CollectedCalendarReward", {{"RewardIndex", reward.RewardIndex}, {"RewardType", reward.RewardType}});
  });
  On<challenges::CalendarRewardSelectedSignal>(
      [this](const auto& signal) { Send("SelectedCalendarReward", ParametersOf(signal.SelectedCalendarReward)); });
}

// Works in two stages, so that a push token that comes late, or not at all, holds up neither the
// events nor the properties.
Async<> AnalyticsController::Bind() {
  co_await WaitUntil([this] { return _platform->Telemetry.Analytics->IsReady(); });
  Log::Info("Binding the analytics client");
  _isReady = true;
  // SetUserProperty does not test the gate itself, so these calls have to stay behind the wait for
  // the client.
  SetStartUpProperties();
  RefreshUserProperties();
  co_await WaitUntil([this] { return _platform->Telemetry.PushTokens->Token().has_value(); });
  _player.SetPushToken(*_platform->Telemetry.PushTokens->Token());
}

void AnalyticsController::SetStartUpProperties() {
  const platform::DeploymentSettings& settings = _platform->Settings;
  // Without a stored attribution the property is not set at all, rather than set to empty text.
  if (_platform->Preferences.HasKey(AttributionPreference)) {
    SetUserProperty("AppOpenAttribution", _platform->Preferences.GetString(AttributionPreference));
  }
  SetUserProperty("Platform", engine::DeviceInfo::PlatformName());
  SetUserProperty("AppBundleId", settings.ApplicationId);
  SetUserProperty("Backend", settings.Backend.ApiKey);
  SetUserProperty("DeviceID", _platform->DeviceId);
  SetCrashKey("DeviceID", _platform->DeviceId);
  SetUserProperty("BackendStage", settings.Backend.PreviewBuild ? "Preview" : "Live");
  SetUserProperty("AppVersion", _version->ToStringLong());
  SetCrashKey("AppVersion", _version->ToStringLong());
}

// Runs before each event that Send logs with Refresh::Properties, so it compares with what was
// sent last and calls the clients only on a change.
void AnalyticsController::RefreshUserProperties() {
  const IAnalyticsPlayer::Facts player = _player.Read();
  SetUserProperty("IsRegistered", Format("{0}", player.IsRegistered));
  SetUserProperty("PlayerId", player.PlayerId);
  SetUserProperty("ServerInstance", player.ServerInstance);
  // The exchange stores the new id and returns the old one, so the same id twice in a row does
  // nothing the second time. Without an account the last id stays with the crash client.
  if (player.PlayerId && std::exchange(_crashUserId, *player.PlayerId) != *player.PlayerId) {
    _platform->Telemetry.Crashes->SetUserId(_crashUserId);
    // The crash handler's own record of whom a report came from, beside the service's user id.
    _platform->Telemetry.Crashes->SetCustomKey("userID", _crashUserId);
  }

  const std::string& name = player.CharacterName;
  // The level counts only together with a character: an empty name clears both properties,
  // whatever the level says.
  SetUserProperty("Level", name.empty() ? std::nullopt : std::optional(std::to_string(player.Level)));
  SetUserProperty("CharacterName", name.empty() ? std::nullopt : std::optional(name));
  // Analytics knows the player by the character's name. An empty name is passed on only if another
  // was set before.
  if (std::exchange(_analyticsUserId, name) != name) _platform->Telemetry.Analytics->SetUserId(name);
  // Keeps the last name in crash reports when there is no character any more.
  if (!name.empty()) SetCrashKey("CharacterName", name);
}

void AnalyticsController::SetUserProperty(const std::string& name, const std::optional<std::string>& value) {
  // A name not yet in the cache differs from one cached without a value, so the first missing
  // value is sent and later ones are not.
  if (const auto known = _userProperties.find(name); known != _userProperties.end() && known->second == value) return;
  _userProperties[name] = value;
  _platform->Telemetry.Analytics->SetUserProperty(name, value);
}

void AnalyticsController::SetCrashKey(const std::string& name, const std::string& value) {
  // A new key starts as an empty optional, which equals no string, so the first value is sent even
  // if it is empty text.
  if (std::exchange(_crashKeys[name], value) != value) _platform->Telemetry.Crashes->SetCustomKey(name, value);
}

void AnalyticsController::StartAttribution() {
  // Caught here because the constructor calls this: a client that throws is logged and the rest of
  // the set-up goes on.
  try {
    _platform->Telemetry.Attribution->Start(_platform->Settings.AttributionKey, _platform->Settings.ApplicationId);
  } catch (const std::exception& error) {
    Log::Error("The attribution client did not start: {}", error.what());
  }
}

// Runs at construction and again at each return from a pause. An initialised client is only
// activated, while one that failed to start gets another try.
void AnalyticsController::StartAppEvents() {
  const std::string& id = _platform->Settings.AppEventsId;
  if (id.empty()) return Log::Info("The app-events client has no application id, and is not started");
  Log::Info("Starting the app-events client");
  platform::IAppEventSink& client = *_platform->Telemetry.AppEvents;
  if (!client.IsInitialized() && !client.Initialize(id)) return Log::Warning("The app-events client failed to start");
  client.ActivateApp();
}

void AnalyticsController::Send(std::string_view event, const Parameters& parameters, Refresh refresh) {
  // Events before this point are dropped, not kept for later.
  if (!_isReady) return;
  if (refresh == Refresh::Properties) RefreshUserProperties();
  _platform->Telemetry.Analytics->LogEvent(event, parameters);
}

void AnalyticsController::SendStandard(StandardEvent event, const Parameters& attribution, const Parameters& appEvent) {
  _platform->Telemetry.Attribution->TrackEvent(event, attribution);
  platform::IAppEventSink& client = *_platform->Telemetry.AppEvents;
  // Attribution has its event by now; only the app event is lost when that client is not running.
  if (!client.IsInitialized())
    return Log::Info("App event {} not sent: the client is not initialised", EnumName(event));
  client.LogAppEvent(event, appEvent);
  Log::Info("App event {} sent", EnumName(event));
}

void AnalyticsController::OnApplicationPause(bool isPaused) {
  if (isPaused) {
    // Has to come first: the view change replaces _lastState with "Unfocus", which would then be
    // reported as the last view.
    ReportPlayerLeft(true);
    ReportViewChange("Unfocus");
  } else {
    // Time away from the game is thus not counted in the next ViewDuration.
    _viewStart = Time::Now();
    StartAppEvents();
  }
}

// IsPause is true when the game is paused and false when the controller is disposed of.
void AnalyticsController::ReportPlayerLeft(bool isPause) {
  Parameters parameters;
  AddUnlessEmpty(parameters, "LastView", _lastState);
  AddUnlessEmpty(parameters, "LastButtonClicked", _lastButtonClicked);
  parameters.push_back({"IsPause", Format("{0}", isPause)});
  Send("PlayerLeft", parameters);
}

void AnalyticsController::ReportViewChange(const std::string& state) {
  // The same view twice in a row is one stay, so nothing is sent.
  if (state == _lastState) return;
  Parameters parameters;
  // The exchange stores the new view and yields the old one. At the first report there is none
  // yet, so FromView is left out.
  AddUnlessEmpty(parameters, "FromView", std::exchange(_lastState, state));
  AddUnlessEmpty(parameters, "ToView", state);
  // In seconds with a fraction, so 1500 milliseconds give 1.5. The clock is not set anew here;
  // that is up to the callers.
  parameters.push_back({"ViewDuration", std::chrono::duration<double>(Time::Now() - _viewStart).count()});
  Send("ViewChanged", parameters);
}

}  // namespace corvane::app
