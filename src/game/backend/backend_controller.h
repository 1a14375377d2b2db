#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "core/codec.h"
#include "core/core_fwd.h"
#include "core/dependency.h"
#include "core/lifecycle.h"
#include "core/object.h"
#include "game/app/app_fwd.h"
#include "game/backend/result.h"
#include "platform/backend/protocol.h"
#include "platform/platform_fwd.h"

namespace corvane::backend {

class IRequestWatch;

/// The one backend client, through which every request module sends. A service of the process-wide container.
///
/// Answers are read on a worker and delivered on the main thread in the order of their arrival, so that an older
/// wallet never overwrites a newer one. Each record goes through post-processing before its caller sees it.
class BackendController final : public Object, public IInitializable, public ITickable, public IDisposable {
 public:
  using Request = platform::BackendRequest;

  BackendController(SignalBus& signalBus, Shared<platform::PlatformServices> platform,
                    Lazy<app::IFeatureController> features, Lazy<IRequestWatch> watch);

  void Initialize() override;
  void Tick() override;
  void Dispose() override;

  /// The callback style: it shows the blocker, waits 30 s at most, and without `onError` shows a refusal as a notice.
  template <class Record>
  void SendRequest(OnSuccess<Record> onSuccess, OnError onError, Request request, bool showBlocker = true) {
    SendWithCallbacks(std::move(request), ReaderOf<Record>(), showBlocker, std::move(onError),
                      {this, [onSuccess](const Outcome& outcome) { onSuccess(Typed<Record>(outcome).Data); }})
        .Forget();
  }

  /// The callback style for a sign-in, whose answer is handed on unread.
  void SendSignIn(Callback<void(platform::BackendAnswer)> onSuccess, OnError onError, Request request);

  /// The awaitable style: no blocker, no notice, 10 s at most. A lost answer that the backend keeps is fetched again.
  template <class Record>
  Answer<Record> SendRequestAsync(Request request) {
    co_return Typed<Record>(co_await SendAwaitable(std::move(request), ReaderOf<Record>()));
  }

  /// Announces the progress that a record carries, then hands it to post-processing.
  void CheckResponsePayloads(const Shared<GSResponse>& response);

  bool IsAuthenticated() const;
  /// Ends the session; the next request needs a new sign-in.
  void ResetSession();

 private:
  struct Reader {
    std::string_view TypeName;
    /// Null for an answer that is not read into a record.
    Shared<GSResponse> (*Read)(const Json&) = nullptr;
  };

  struct Outcome {
    platform::BackendAnswer Answer;
    Shared<GSResponse> Record;
    std::optional<GSError> Error;
    /// The error has been shown already.
    bool Reported = false;
  };

  template <class Record>
  static Reader ReaderOf() {
    return {TypeName<Record>(), [](const Json& json) -> Shared<GSResponse> { return Share(FromJson<Record>(json)); }};
  }

  template <class Record>
  static GSResponseAsync<Record> Typed(const Outcome& outcome) {
    return {Shared<Record>(std::static_pointer_cast<Record>(outcome.Record.Pointer())), outcome.Error};
  }

  bool IsFeatureOpen(const Request& request) const;
  Async<> SendWithCallbacks(Request request, Reader reader, bool showBlocker, OnError onError,
                            Callback<void(const Outcome&)> onSuccess);
  Async<Outcome> SendAwaitable(Request request, Reader reader);
  /// What the request watch says of a request: an outcome in place of sending it, or none.
  Async<std::optional<Outcome>> Watch(Request request);
  Async<platform::BackendAnswer> Exchange(Request request, std::chrono::seconds timeLimit);
  /// Exchange, and after a time-out the answer that the backend kept, if it keeps those of the request's event.
  Async<platform::BackendAnswer> ExchangeRecovering(Request request, std::chrono::seconds timeLimit);
  Async<platform::BackendAnswer> GetResponseData(std::string eventKey, platform::BackendAnswer timedOut);
  Async<Outcome> Process(platform::BackendAnswer answer, Reader reader);
  Async<> ProcessInTurn(platform::BackendAnswer answer, Reader reader, Completion<Outcome> result);
  platform::BackendLink& Link() const;

  SignalBus& _signalBus;
  Shared<platform::PlatformServices> _platform;
  Lazy<app::IFeatureController> _featureController;
  Lazy<IRequestWatch> _watch;
  Async<> _lastDelivery;
};

}  // namespace corvane::backend
