/*
 * Keeps one channel to the backend alive and matches the answers that come over it to the requests
 * that wait for them. Send only queues a request; Update, called once per frame, opens the
 * channel, writes queued requests, reads frames, judges the connection and runs the callbacks. A
 * frame that carries an answer or a push goes from Receive through Take into the queue of
 * arrivals, and from there to a callback or to the listeners of MessageReceived. Callbacks may
 * call back into the link, so state is changed before they run.
 */
#include "platform/backend/backend_link.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/log.h"
#include "platform/crypto.h"

namespace corvane::platform {
namespace {

constexpr double FirstRetrySeconds = 0.25;
/// A connection that has said nothing for this long is taken for dead.
constexpr double SilenceLimitSeconds = 10;
constexpr size_t RequestIdPrefixBytes = 6;

double ToSeconds(std::chrono::milliseconds time) {
  return std::chrono::duration<double>(time).count();
}

}  // namespace

BackendLink::BackendLink(const Clock& clock, std::shared_ptr<IBackendTransport> transport, std::string deviceId)
    : _clock(clock),
      _liveTransport(std::move(transport)),
      _deviceId(std::move(deviceId)),
      _lastMessageAt(clock.Seconds()),
      // A stored answer is matched by its request id, so ids must differ from those of every earlier run.
      _requestIdPrefix(ToHex(SecureRandomBytes(RequestIdPrefixBytes))) {}

BackendLink::~BackendLink() {
  Close();
}

void BackendLink::Connect() {
  if (std::exchange(_started, true)) return;
  _transport = _preview && _previewTransport ? _previewTransport : _liveTransport;
  _failedAttempts = 0;
  _retryAt = _clock.Seconds();
  if (!_offline) Open();
}

void BackendLink::Disconnect() {
  _started = false;
  _pending.clear();
  _arrivals.clear();
  ForgetSession();
  Close();
  if (_transport) _transport->Pump();
}

void BackendLink::Reset() {
  const bool wasStarted = _started;
  Disconnect();
  if (wasStarted) Connect();
}

void BackendLink::Update() {
  if (_started) {
    if (!_channel && !_offline && _clock.Seconds() >= _retryAt) Open();
    SendWaiting();
    // Receiving comes before any judgement of time, so that a long frame is not mistaken for a silent backend.
    _transport->Pump();
    Receive();
    WatchConnection();
  }
  // Runs even when not started, so that a request sent before Connect still meets its time limit.
  DeliverDue();
}

std::string BackendLink::Send(BackendRequest request, std::chrono::milliseconds timeLimit, AnswerCallback onAnswer) {
  request.RequestId = NextRequestId();
  if (request.Type == RequestType::DeviceSignIn) request.Data["deviceId"] = _deviceId;

  Pending pending{std::move(request), _clock.Seconds() + ToSeconds(timeLimit), std::move(onAnswer)};
  const auto fault = std::ranges::find_if(_faults, [name = pending.Request.Name()](const Fault& fault) {
    return fault.Name == name || fault.Name == AnyRequest;
  });
  if (fault != _faults.end()) {
    pending.DelaySeconds = fault->DelaySeconds;
    _faults.erase(fault);
  }
  return _pending.emplace_back(std::move(pending)).Request.RequestId;
}

bool BackendLink::IsAvailable() const {
  return _channel && _channel->State == Channel::Status::Open;
}

double BackendLink::SecondsSinceLastMessage() const {
  return _clock.Seconds() - _lastMessageAt;
}

void BackendLink::SetRetry(int base, int maxSeconds) {
  _retryBase = base;
  _retryMaxSeconds = maxSeconds;
}

void BackendLink::DelayNextAnswer(std::string name, std::chrono::milliseconds delay) {
  _faults.push_back({std::move(name), ToSeconds(delay)});
}

void BackendLink::DropNextAnswer(std::string name) {
  _faults.push_back({std::move(name), std::numeric_limits<double>::infinity()});
}

void BackendLink::SetOffline(bool offline) {
  _offline = offline;
  if (offline) Close();
}

void BackendLink::Open() {
  _channel = _transport->Open();
  _openedAt = _clock.Seconds();
  // The request to resume is kept out of _pending: it has no deadline or callback, and while its
  // id is set SendWaiting holds the others back.
  if (_sessionToken.empty()) return;
  _resumeRequestId = NextRequestId();
  _channel->ToServer.push_back(WriteFrame(
      BackendRequest{std::string(RequestType::ResumeSession), {{"sessionToken", _sessionToken}}, _resumeRequestId}));
}

void BackendLink::Close() {
  if (_channel) std::exchange(_channel, nullptr)->State = Channel::Status::Closed;
  _authenticated = false;
  _resumeRequestId.clear();
}

void BackendLink::WatchConnection() {
  if (!_channel) return;
  const double now = _clock.Seconds();
  // Counting from the later moment gives a new channel its full 10 seconds, even if the last
  // message came minutes ago.
  const bool silent = now - std::max(_lastMessageAt, _openedAt) > SilenceLimitSeconds;
  if (_channel->State != Channel::Status::Closed && !silent) return;

  Close();
  // With base 2 and a cap of 10 the waits run 0.25, 0.5, 1, 2, 4, 8 and then 10 seconds; Receive
  // sets the count back to 0.
  const double wait = std::min<double>(FirstRetrySeconds * std::pow(_retryBase, _failedAttempts++), _retryMaxSeconds);
  _retryAt = now + wait;
  DebugLog(fmt::format("No connection to the backend; trying again in {} s", wait));
}

void BackendLink::SendWaiting() {
  if (!IsAvailable() || !_resumeRequestId.empty()) return;
  for (Pending& pending : _pending) {
    if (!std::exchange(pending.Sent, true)) _channel->ToServer.push_back(WriteFrame(pending.Request));
  }
}

void BackendLink::Receive() {
  // A callback may disconnect, so the channel is looked at anew for every frame.
  while (_channel && !_channel->ToClient.empty()) {
    auto frame = ReadServerFrame(_channel->ToClient.front());
    _channel->ToClient.pop_front();
    _lastMessageAt = _clock.Seconds();
    // Even an unreadable frame proves the backend alive, so it too resets the back-off.
    _failedAttempts = 0;
    if (frame) {
      std::visit([this](auto& content) { Take(std::move(content)); }, *frame);
    } else {
      DebugLog("An unreadable frame from the backend was ignored");
    }
  }
}

void BackendLink::Take(BackendAnswer answer) {
  // An empty _resumeRequestId matches nothing here, since TakeAnswer refuses an answer without an
  // id.
  if (answer.RequestId == _resumeRequestId) return FinishResuming(answer);

  const auto pending = FindPending(answer.RequestId);
  if (pending == _pending.end()) return DebugLog(fmt::format("The answer to {} came too late", answer.RequestId));
  // A lost answer never comes, and its request times out.
  if (std::isinf(pending->DelaySeconds)) return;
  Hold(std::move(answer), pending->DelaySeconds);
}

void BackendLink::Take(BackendMessage message) {
  Hold(std::move(message), 0);
}

// Answers and pushes are handed on in the order in which the backend sent them, at once unless one ahead of them is
// held back.
void BackendLink::Hold(std::variant<BackendAnswer, BackendMessage> frame, double delaySeconds) {
  double due = _clock.Seconds() + delaySeconds;
  // An answer that comes at second 10 with a delay of 3 is due at 13; a push at 11 is then due at
  // 13 as well, not ahead of it.
  if (!_arrivals.empty()) due = std::max(due, _arrivals.back().Due);
  _arrivals.push_back({std::move(frame), due});
  DeliverArrived();
}

void BackendLink::DeliverArrived() {
  // A callback may disconnect, which empties the queue.
  while (!_arrivals.empty() && _clock.Seconds() >= _arrivals.front().Due) {
    auto frame = std::move(_arrivals.front().Frame);
    _arrivals.pop_front();
    if (auto* answer = std::get_if<BackendAnswer>(&frame)) {
      Hand(std::move(*answer));
    } else {
      Announce(std::get<BackendMessage>(frame));
    }
  }
}

void BackendLink::Hand(BackendAnswer answer) {
  // Looked up again, since the request may have timed out while its answer was held.
  const auto pending = FindPending(answer.RequestId);
  if (pending == _pending.end()) return DebugLog(fmt::format("The answer to {} came too late", answer.RequestId));
  Deliver(pending, std::move(answer));
}

auto BackendLink::FindPending(const std::string& requestId) -> std::vector<Pending>::iterator {
  return std::ranges::find(_pending, requestId, [](const Pending& it) { return it.Request.RequestId; });
}

void BackendLink::Announce(const BackendMessage& message) {
  // Cleared before the event, so that listeners already find the link signed out.
  if (message.Class == MessageClass::SessionTerminated) ForgetSession();
  Log::Guard([&] { MessageReceived(message); });
}

void BackendLink::FinishResuming(const BackendAnswer& answer) {
  _resumeRequestId.clear();
  // A refused token is reported as if the backend had pushed the end of the session; it bypasses
  // the queue of arrivals.
  if (answer.HasErrors()) return Announce(BackendMessage{.Class = std::string(MessageClass::SessionTerminated)});
  _authenticated = true;
  DebugLog("The session was resumed");
}

void BackendLink::DeliverDue() {
  // Arrivals go first, so that an answer due in this frame wins over its own time limit.
  DeliverArrived();
  // The search starts over after each delivery because a callback may add or clear requests. The
  // time is read once, so a request sent by a callback with a positive limit is not late in this
  // pass.
  const auto isLate = [now = _clock.Seconds()](const Pending& it) { return now >= it.Deadline; };
  for (auto late = std::ranges::find_if(_pending, isLate); late != _pending.end();
       late = std::ranges::find_if(_pending, isLate)) {
    Deliver(late, BackendAnswer::Failure(late->Request.RequestId, "timeout"));
  }
}

void BackendLink::Deliver(std::vector<Pending>::iterator pending, BackendAnswer answer) {
  // The callback is taken out and the entry erased first: a callback that calls Send or Disconnect
  // changes _pending and would invalidate the iterator.
  const AnswerCallback onAnswer = std::move(pending->OnAnswer);
  _pending.erase(pending);
  if (!answer.SessionToken.empty()) {
    // Moves the token out, so that the callback does not get to see it. The old user id goes too,
    // as the new session may have another or none.
    _sessionToken = std::exchange(answer.SessionToken, {});
    _userId.clear();
    _authenticated = true;
  }
  if (!answer.UserId.empty()) _userId = answer.UserId;
  Log::Guard([&] { onAnswer(answer); });
}

void BackendLink::ForgetSession() {
  _authenticated = false;
  _sessionToken.clear();
  _userId.clear();
}

std::string BackendLink::NextRequestId() {
  return fmt::format("{}_{}", _requestIdPrefix, ++_requestCount);
}

}  // namespace corvane::platform
