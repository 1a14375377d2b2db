#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/clock.h"
#include "core/event.h"
#include "platform/backend/protocol.h"
#include "platform/backend/transport.h"

namespace corvane::platform {

/// The game's line to the backend: sign-in, requests with time limits, pushes, keep-alive and reconnection.
///
/// It belongs to the program and outlives restarts; the game calls Connect when it starts, Update once a frame and
/// Disconnect when it is torn down. Main thread only. Answers and messages are delivered only within Update, and what
/// a callback throws goes to the log.
///
/// A lost connection is opened again with back-off and the session resumed. Requests made meanwhile wait for that,
/// within their time limit. A request that had already left is never sent twice: it times out.
class BackendLink {
 public:
  using AnswerCallback = Callback<void(const BackendAnswer&)>;

  /// `transport` is the embedded server or MakeWebSocketTransport(...).
  BackendLink(const Clock& clock, std::shared_ptr<IBackendTransport> transport, std::string deviceId);
  BackendLink(const BackendLink&) = delete;
  BackendLink& operator=(const BackendLink&) = delete;
  ~BackendLink();

  void Connect();
  /// Closes the connection and forgets the session. Callbacks of unanswered requests are never called.
  void Disconnect();
  /// Signs out: forgets the session and, if started, connects afresh.
  void Reset();
  void Update();

  /// Calls back exactly once, with the backend's answer or, after `timeLimit`, with the error {"error": "timeout"}.
  /// Returns the request's id. A successful sign-in request makes the link authenticated.
  std::string Send(BackendRequest request, std::chrono::milliseconds timeLimit, AnswerCallback onAnswer);

  /// Between Connect and Disconnect.
  [[nodiscard]] bool IsStarted() const { return _started; }
  /// A connection is open.
  [[nodiscard]] bool IsAvailable() const;
  /// A connection is open and a player is signed in on it.
  [[nodiscard]] bool IsAuthenticated() const { return IsAvailable() && _authenticated; }
  /// Since the last frame of any kind, or since the link was made.
  [[nodiscard]] double SecondsSinceLastMessage() const;
  [[nodiscard]] size_t PendingRequestCount() const { return _pending.size(); }
  /// Whether an answer is awaited or held back, or a connection is being made: the frame loop keeps polling.
  [[nodiscard]] bool IsWaiting() const {
    return !_pending.empty() || !_arrivals.empty() || (_started && !_offline && !_channel);
  }
  [[nodiscard]] const std::string& DeviceId() const { return _deviceId; }
  /// The signed-in player; empty until there is a session with an account.
  [[nodiscard]] const std::string& UserId() const { return _userId; }

  /// The n-th attempt in a row to connect again waits base^(n-1) quarter seconds, and at most `maxSeconds`.
  void SetRetry(int base, int maxSeconds);
  /// Whether the deployment's preview environment is wanted. Takes effect at the next Connect.
  void SetPreview(bool preview) { _preview = preview; }
  [[nodiscard]] bool IsPreview() const { return _preview; }
  /// The road to the preview environment. Without one, both environments are the same backend.
  void SetPreviewTransport(std::shared_ptr<IBackendTransport> transport) { _previewTransport = std::move(transport); }

  /// Every push; tell them apart by BackendMessage::Key. After MessageClass::SessionTerminated the session is gone.
  Event<const BackendMessage&> MessageReceived;
  /// Lines about the connection. They never hold what a request or an answer carries.
  Event<const std::string&> DebugLog;

  // Faults for tests and journeys. `name` is an event key, a request type or AnyRequest; the backend still applies
  // the request. A delayed answer holds back what comes after it, as a slow line would.
  static constexpr std::string_view AnyRequest = "*";
  void DelayNextAnswer(std::string name, std::chrono::milliseconds delay);
  void DropNextAnswer(std::string name);
  /// Forgets the faults that no request has taken yet.
  void ClearFaults() { _faults.clear(); }
  /// Cuts the connection and keeps it from opening, as a lost network would.
  void SetOffline(bool offline);

 private:
  struct Fault {
    std::string Name;
    double DelaySeconds;
  };

  struct Pending {
    BackendRequest Request;
    double Deadline;
    AnswerCallback OnAnswer;
    bool Sent = false;
    double DelaySeconds = 0;
  };

  /// An answer or a push that has come, to be handed on when due.
  struct Arrival {
    std::variant<BackendAnswer, BackendMessage> Frame;
    double Due;
  };

  void Open();
  void Close();
  void WatchConnection();
  void SendWaiting();
  void Receive();
  void Take(KeepAlive) {}
  void Take(BackendAnswer answer);
  void Take(BackendMessage message);
  void FinishResuming(const BackendAnswer& answer);
  void Hold(std::variant<BackendAnswer, BackendMessage> frame, double delaySeconds);
  void DeliverArrived();
  void Hand(BackendAnswer answer);
  std::vector<Pending>::iterator FindPending(const std::string& requestId);
  void Announce(const BackendMessage& message);
  void DeliverDue();
  void Deliver(std::vector<Pending>::iterator pending, BackendAnswer answer);
  void ForgetSession();
  std::string NextRequestId();

  const Clock& _clock;
  std::shared_ptr<IBackendTransport> _liveTransport;
  std::shared_ptr<IBackendTransport> _previewTransport;
  std::shared_ptr<IBackendTransport> _transport;
  std::shared_ptr<Channel> _channel;
  std::string _deviceId;

  bool _started = false;
  bool _preview = false;
  bool _offline = false;
  bool _authenticated = false;
  std::string _userId;
  std::string _sessionToken;
  std::string _resumeRequestId;

  double _lastMessageAt;
  double _openedAt = 0;
  double _retryAt = 0;
  int _failedAttempts = 0;
  int _retryBase = 2;
  int _retryMaxSeconds = 10;

  std::string _requestIdPrefix;
  uint64_t _requestCount = 0;
  std::vector<Pending> _pending;
  std::deque<Arrival> _arrivals;
  std::vector<Fault> _faults;
};

}  // namespace corvane::platform
