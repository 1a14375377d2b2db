/*
 * Sends requests over the platform link and turns each answer into a typed record or an error. A
 * request passes the feature check, then the watch, then the exchange, with one further fetch if
 * its answer timed out and the backend stores it. The record is then read on a worker and waits
 * for its turn, chained through _lastDelivery, before signals are fired and the caller resumes.
 * The callback and awaitable styles share this path, but differ in blocker, time limit and what
 * becomes of data that arrives beside errors.
 */
#include "game/backend/backend_controller.h"

#include "core/log.h"
#include "core/scope_exit.h"
#include "core/signal_bus.h"
#include "core/text.h"
#include "core/time.h"
#include "core/workers.h"
#include "engine/scene/engine.h"
#include "game/app/i_feature_controller.h"
#include "game/backend/backend_signals.h"
#include "game/backend/i_request_watch.h"
#include "game/backend/model/gs_data_error_helper.h"
#include "game/backend/model/stored_answers.h"
#include "game/backend/script_messages.h"
#include "game/challenges/model/mission_signals.h"
#include "game/ui/blocker_signal.h"
#include "platform/backend/backend_link.h"
#include "platform/platform_services.h"

namespace corvane::backend {

using platform::BackendAnswer;
using namespace std::chrono_literals;

namespace {

constexpr Logger ClientLog("GSC : ");

constexpr std::chrono::seconds CallbackTimeLimit = 30s;
constexpr std::chrono::seconds AwaitableTimeLimit = 10s;
constexpr int RetryBase = 2;
constexpr int RetryMaximum = 3;

GSError Unreadable() {
  return {"failed_deserialization", "failed_deserialization_message"};
}

// Counts as a time-out only if no script data came. The code may be the value under the error key
// or a key of its own; both forms are accepted.
bool IsTimeout(const BackendAnswer& answer) {
  if (answer.ScriptData || !answer.Errors) return false;
  const Json* error = answer.Errors->if_contains(GSError::Codes::Error);
  return (error && *error == GSError::Codes::Timeout) || answer.Errors->contains(GSError::Codes::Timeout);
}

// Cuts a qualified name after its last colon: "a::Record" gives "Record". Without a colon, rfind
// returns npos, and npos + 1 wraps to 0, so the whole name is kept.
std::string SimpleName(std::string_view typeName) {
  return std::string(typeName.substr(typeName.rfind(':') + 1));
}

}  // namespace

BackendController::BackendController(SignalBus& signalBus, Shared<platform::PlatformServices> platform,
                                     Lazy<app::IFeatureController> features, Lazy<IRequestWatch> watch)
    : _signalBus(signalBus),
      _platform(std::move(platform)),
      _featureController(std::move(features)),
      _watch(std::move(watch)) {
  Link().SetRetry(RetryBase, RetryMaximum);
}

platform::BackendLink& BackendController::Link() const {
  return _platform->Link();
}

void BackendController::Initialize() {
  Link().DebugLog += {this, [](const std::string& line) { ClientLog.Info("{}", line); }};
  Link().MessageReceived += {this, &DeliverMessage};
}

void BackendController::Tick() {
  Link().Update();
  if (engine::Engine* running = engine::Engine::Running(); running && Link().IsWaiting()) running->RequestFrame();
}

void BackendController::Dispose() {
  // Handlers are detached before Disconnect, so nothing these two events raise while closing
  // reaches this object.
  Link().DebugLog.RemoveAll(*this);
  Link().MessageReceived.RemoveAll(*this);
  ClearMessageListeners();
  Link().Disconnect();
}

bool BackendController::IsAuthenticated() const {
  return Link().IsAuthenticated();
}

void BackendController::ResetSession() {
  Link().Reset();
}

bool BackendController::IsFeatureOpen(const Request& request) const {
  const auto features = _featureController.TryGet();
  // Without a feature controller no request is held back.
  return !features || features->FeatureActive(request);
}

void BackendController::SendSignIn(Callback<void(BackendAnswer)> onSuccess, OnError onError, Request request) {
  // This reader has a name but no Read function, so Process leaves the script data in the answer
  // for the callback.
  SendWithCallbacks(std::move(request), {"AuthenticationResponse"}, true, std::move(onError),
                    {this, [onSuccess](const Outcome& outcome) { onSuccess(outcome.Answer); }})
      .Forget();
}

Async<> BackendController::SendWithCallbacks(Request request, Reader reader, bool showBlocker, OnError onError,
                                             Callback<void(const Outcome&)> onSuccess) {
  // Returns before the loading signal, so this path has no blocker to lift.
  if (!IsFeatureOpen(request)) {
    onError(GSError{GSError::Codes::FeatureDisabled});
    co_return;
  }

  // Only a start that was counted is counted down again, or a quiet request would lift another's blocker.
  auto end = ui::BlockerStatus::Failed;
  _signalBus.Fire(
      ui::BlockerSignal{ui::BlockerSource::Backend, ui::BlockerStatus::Loading, request.Name(), !showBlocker});
  // The guard looks at showBlocker and end when the coroutine leaves, so later assignments to them
  // count. The controller may have gone during an await, hence the IsAlive check before the signal
  // bus is used.
  const ScopeExit unblock([&] {
    if (showBlocker && IsAlive())
      _signalBus.Fire(ui::BlockerSignal{ui::BlockerSource::Backend, end, SimpleName(reader.TypeName)});
  });

  const bool handlesErrors = static_cast<bool>(onError);
  Outcome outcome;
  if (std::optional<Outcome> refused = co_await Watch(request)) {
    outcome = std::move(*refused);
    // The watch has released the blocker already; clearing the flag keeps the guard from releasing
    // it twice.
    if (outcome.Reported) showBlocker = false;
  } else {
    BackendAnswer answer = co_await ExchangeRecovering(std::move(request), CallbackTimeLimit);
    // Drops data that came beside errors, so callback requests neither read nor post-process it.
    // Process first notes NoScriptData for a typed record, then replaces it with the first listed
    // error.
    if (answer.HasErrors()) answer.ScriptData.reset();
    outcome = co_await Process(std::move(answer), reader);
  }

  if (!outcome.Error) {
    onSuccess(outcome);
    // Set only after the callback, so an exception from onSuccess ends the blocker as Failed.
    end = ui::BlockerStatus::Complete;
  } else if (handlesErrors) {
    onError(*outcome.Error);
  } else if (outcome.Answer.HasErrors() && !outcome.Reported) {
    // Only errors carried by the answer get a notice. An unreadable record, or missing data with
    // no listed error, raises no notice when there is no onError.
    _signalBus.Fire(UnhandledErrorSignal{*outcome.Error});
  }
}

Async<BackendController::Outcome> BackendController::SendAwaitable(Request request, Reader reader) {
  if (!IsFeatureOpen(request)) co_return Outcome{.Error = GSError{GSError::Codes::FeatureDisabled}};

  // A refused request skips Process, so it waits for no turn and fires no error report.
  if (std::optional<Outcome> refused = co_await Watch(request)) co_return std::move(*refused);
  co_return co_await Process(co_await ExchangeRecovering(std::move(request), AwaitableTimeLimit), reader);
}

// Whichever way a request went, a lost answer that the backend keeps is fetched, or the game would never show a
// change that the backend has made. Either way the loss is announced: an answer that stays lost leaves the change
// unknown, and a stored one is as old as its request, older than the answers that came meanwhile.
Async<BackendAnswer> BackendController::ExchangeRecovering(Request request, std::chrono::seconds timeLimit) {
  // Copied first, because the request is moved away on the next line.
  const std::string eventKey = request.EventKey();
  BackendAnswer answer = co_await Exchange(std::move(request), timeLimit);
  // Without an event key there is nothing to look up, so the time-out is returned as it is and no
  // loss is announced.
  if (!IsTimeout(answer) || eventKey.empty()) co_return answer;
  if (HasStoredAnswer(ToUpper(eventKey))) answer = co_await GetResponseData(eventKey, std::move(answer));
  if (IsAlive()) _signalBus.Fire(AnswerLostSignal{eventKey});
  co_return answer;
}

Async<std::optional<BackendController::Outcome>> BackendController::Watch(Request request) {
  const Ref<IRequestWatch> watch = _watch.TryGet();
  if (!watch) co_return std::nullopt;
  IRequestWatch::Verdict verdict = co_await watch->BeforeSend(request);
  if (!verdict.Error) co_return std::nullopt;
  // The refusal is also written into the answer as code and message, so it looks like a failed
  // answer and SendWithCallbacks can show a notice for it.
  BackendAnswer answer;
  answer.Errors = boost::json::object{{verdict.Error->Code, verdict.Error->Message}};
  co_return Outcome{.Answer = std::move(answer), .Error = std::move(verdict.Error), .Reported = verdict.Reported};
}

Async<BackendAnswer> BackendController::Exchange(Request request, std::chrono::seconds timeLimit) {
  const std::string eventKey = request.EventKey();
  const double sentAt = Time::GetClock().Seconds();
  const Completion<BackendAnswer> arrival;
  Link().Send(std::move(request), timeLimit,
              {this, [arrival](const BackendAnswer& answer) { arrival.Resolve(answer); }});

  BackendAnswer answer = co_await arrival.Task();
  if (answer.ScriptData && !eventKey.empty()) {
    // Only an answer with data and an event key is timed. Sent at 12.0 s and back at 12.25 s, it
    // reports 250 ms.
    _signalBus.Fire(ReportAnalyticsGSTimingSignal{eventKey, (Time::GetClock().Seconds() - sentAt) * 1000});
  }
  co_return answer;
}

Async<BackendAnswer> BackendController::GetResponseData(std::string eventKey, BackendAnswer timedOut) {
  // Uses Exchange rather than ExchangeRecovering, so a lost fetch does not start another fetch.
  // Its limit comes on top of the first: 30 s and then 10 s for a callback request.
  const BackendAnswer fetched =
      co_await Exchange(Request::LogEvent("GET_RESPONSE_DATA", {{"key", eventKey}}), AwaitableTimeLimit);
  const Json* data =
      fetched.ScriptData && !fetched.HasErrors() ? FindMember(*fetched.ScriptData, "responseData") : nullptr;
  const auto stored = data ? BackendAnswer::FromJson(*data) : std::nullopt;
  if (!stored) co_return timedOut;

  // The fetch names only the event key, so the stored answer may belong to another request of the
  // same event. If request 7 timed out and the store holds 6, the time-out stands.
  if (stored->RequestId != timedOut.RequestId) {
    ClientLog.Error("IDs don't match : {} != {}", timedOut.RequestId, stored->RequestId);
    co_return timedOut;
  }
  co_return *stored;
}

Async<BackendController::Outcome> BackendController::Process(BackendAnswer answer, Reader reader) {
  const Completion<Outcome> result;
  ProcessInTurn(std::move(answer), reader, result).Forget();
  return result.Task();
}

// The turn ends only after the caller, whom `result` resumes, has had the answer.
Async<> BackendController::ProcessInTurn(BackendAnswer answer, Reader reader, Completion<Outcome> result) {
  const Completion<> turn;
  // Takes the previous turn to wait for and leaves its own for the next call. No await comes
  // before this, so the calls queue in the order in which they start.
  const Async<> earlier = std::exchange(_lastDelivery, turn.Task());
  // Runs on every way out, so a failure here cannot hold up later answers.
  const ScopeExit endTurn([&] { turn.Resolve(); });

  try {
    Outcome outcome;
    if (reader.Read && answer.ScriptData) {
      // Reading starts before the wait for the earlier turn, so records can be read side by side.
      // The exchange empties ScriptData: the caller gets the record, not the raw data. A failed
      // read yields null instead of an exception.
      outcome.Record = co_await RunOnWorker([read = reader.Read, json = Json(*std::exchange(answer.ScriptData, {}))] {
        try {
          return read(json);
        } catch (const std::exception& error) {
          ClientLog.Error("{}\n{}", error.what(), WriteJson(json));
          return Shared<GSResponse>();
        }
      });
      if (!outcome.Record) outcome.Error = Unreadable();
    } else if (reader.Read) {
      outcome.Error = GSError{GSError::Codes::NoScriptData, GSError::Codes::NoScriptData};
    }
    // If A came first but B is read sooner, B waits here until A's turn has ended.
    co_await earlier;

    // An answer that lists an error stays a failure even where it carries a record as well: the record is handed
    // back beside its first error, and every error is reported.
    if (answer.HasErrors()) {
      const std::vector<GSError> errors = GSDataErrorHelper::GetErrors(*answer.Errors, answer.RequestId).Errors;
      outcome.Error = errors.at(0);
      for (const GSError& error : errors) {
        _signalBus.Fire(ReportAnalyticsGSErrorSignal{error.Code, error.Message, std::string(reader.TypeName)});
      }
    }
    // Also runs for a record that came beside errors; a null record is ignored.
    CheckResponsePayloads(outcome.Record);
    outcome.Answer = std::move(answer);
    result.Resolve(std::move(outcome));
  } catch (...) {
    // The exception surfaces where the caller awaits the result. In SendWithCallbacks it passes
    // both callbacks by, and the guard ends the blocker as Failed.
    result.Reject(std::current_exception());
  }
}

void BackendController::CheckResponsePayloads(const Shared<GSResponse>& response) {
  if (!response) return;
  if (const auto progress = challenges::MissionProgressChangedSignal::Of(*response)) _signalBus.Fire(*progress);
  _signalBus.Fire(PostProcessSignal{response});
}

}  // namespace corvane::backend
