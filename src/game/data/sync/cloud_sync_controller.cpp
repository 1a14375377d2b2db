/*
 * Asks the backend for collections whose versions differ and hands the answers to the collection
 * service. Two paths lead there: `InitializeAsync`, which waits for the local store and the
 * sign-in and then tells whether the start succeeded, and the later calls to `Sync` and
 * `SyncLogList`. Both sort the statuses into applied and failed, and ask once more, forced, for
 * the failed ones. `_isInitialized` joins them: watchers are told of changes only once a start has
 * succeeded.
 */
#include "game/data/sync/cloud_sync_controller.h"

#include <algorithm>

#include "core/log.h"
#include "core/scope_exit.h"
#include "core/text.h"
#include "core/waits.h"
#include "game/backend/account/i_authentication_controller.h"
#include "game/backend/model/authentication_response.h"
#include "game/backend/modules/i_cloud_sync_module.h"
#include "game/data/sync/i_synced_collection_service.h"
#include "game/data/sync/synced_collection.h"
#include "platform/platform_services.h"

namespace corvane::data {

SignInState SignInStateOf(const backend::IAuthenticationController& authentication) {
  SignInState state{.IsLoggedIn = authentication.LoggedIn()};
  if (const auto answer = authentication.AuthenticationResponse()) {
    state.HadFatalException = answer->HadFatalException;
    if (const auto& custom = answer->CustomAuthenticationResponse) state.MetaList = custom->MetaList;
  }
  return state;
}

namespace {

constexpr Logger SyncLog("CloudSyncController: ");
constexpr int SignInPollFrames = 5;

bool HasErrorCodes(const SyncStatus& status) {
  return status.ErrorLogs && !status.ErrorLogs->Codes.empty();
}

/// The start is stricter, since the game cannot run on a collection without a version.
bool IsUnfitForStart(const SyncStatus& status) {
  // An `ErrorLogs` with an empty code list already fails here, while `HasErrorCodes` lets it pass.
  return status.ErrorLogs || !status.CurrentVersion;
}

MetaCollectionVersion FromScratch(std::string name) {
  // Claims to hold nothing, version -1 and forced, whatever version the collection has in memory.
  return {std::move(name), MetaCollectionVersion::NoVersion, true};
}

std::string NamesOf(const std::vector<MetaCollectionVersion>& requests) {
  std::vector<std::string> names;
  names.reserve(requests.size());
  for (const auto& request : requests) names.push_back(request.CollectionName);
  return Join(names, ", ");
}

}  // namespace

CloudSyncController::CloudSyncController(Callback<SignInState()> signIn, backend::IGS_CloudSyncModule& module,
                                         ISyncedCollectionService& collectionService,
                                         Shared<platform::PlatformServices> platform)
    : HeldCollectionsSync(collectionService),
      _signIn(std::move(signIn)),
      _module(module),
      _platform(std::move(platform)) {
  _collectionService.OnCollectionChanged += {this, &CloudSyncController::OnCollectionChanged};
}

bool CloudSyncController::IsInitialized() const {
  // Both must hold, so that a store which is no longer initialized sends the next
  // `InitializeAsync` through the whole start again.
  return _isInitialized && _collectionService.IsInitialized();
}

Async<bool> CloudSyncController::InitializeAsync() {
  // A second caller waits out the running attempt, then shares its success or, after a failure,
  // makes an attempt of its own.
  co_await WaitWhile([this] { return _isInitializing; });
  if (IsInitialized()) co_return true;

  _isInitializing = true;
  // Clears the flag on every way out, also the early `co_return false`; left set, it would hold
  // later callers in the wait above for ever.
  const ScopeExit done([this] { _isInitializing = false; });
  // The versions compared below come from the store, so it has to be ready first.
  co_await WaitUntil([this] { return _collectionService.IsInitialized(); });
  if (!co_await WaitForSignIn()) co_return false;
  _isInitialized = co_await SyncAtStart(ProcessMetaList(_signIn().MetaList));
  co_return _isInitialized;
}

Async<bool> CloudSyncController::WaitForSignIn() {
  for (SignInState state = _signIn(); !state.IsLoggedIn && state.MetaList; state = _signIn()) {
    if (state.HadFatalException) co_return false;
    co_await DelayFrames(SignInPollFrames);
  }
  co_return true;
}

/// The held collections that the backend announces in another version, in the order of binding, then the announced
/// names that nothing holds.
CloudSyncController::Requests CloudSyncController::ProcessMetaList(const std::optional<MetaList>& metaList) {
  Requests requests = _collectionService.GetVersions();
  // Without an announced list nothing can be ruled out, so every held collection is requested.
  if (!metaList) return requests;

  std::erase_if(requests,
                [&](const MetaCollectionVersion& entry) { return !metaList->contains(entry.CollectionName); });
  for (const auto& [name, announced] : *metaList) {
    if (IsBlank(name)) continue;
    const auto entryOf = [&] { return std::ranges::find(requests, name, &MetaCollectionVersion::CollectionName); };
    // Any difference counts, not just a higher number. Held at 7 and announced at 7 drops out;
    // announced at 5 or 9 goes on to `Load`, and stays unless the loaded copy has the announced
    // version.
    if (const auto entry = entryOf(); entry != requests.end() && entry->LocalVersion == announced) {
      requests.erase(entry);
      continue;
    }
    _collectionService.Load(name);
    if (_collectionService.GetCollection(name) && VersionOf(name) == announced) {
      if (const auto entry = entryOf(); entry != requests.end()) requests.erase(entry);
      continue;
    }
    if (entryOf() == requests.end()) requests.push_back({name, VersionOf(name), true});
  }
  return requests;
}

Async<bool> CloudSyncController::SyncAtStart(Requests requests) {
  if (requests.empty()) co_return true;
  const auto answer = co_await _module.SyncMetas(requests);
  if (answer.Error) {
    SyncLog.Error("SyncMetas: {}", answer.Error->Code);
    co_return false;
  }
  // A failure in the first answer does not yet fail the start: it gets one forced retry, judged by
  // the looser `HasErrorCodes`.
  Requests retry = ApplyRequested(requests, *answer.Data, &IsUnfitForStart);
  if (!retry.empty()) SyncLog.Info("force retry");
  co_return co_await ForceRetry(std::move(retry));
}

Async<bool> CloudSyncController::ForceRetry(Requests requests) {
  if (requests.empty()) co_return true;
  SyncLog.Error("CloudSync Collections Failed Sync:{}", NamesOf(requests));
  const auto answer = co_await _module.SyncMetas(requests);
  if (answer.Error) {
    SyncLog.Error("SyncMetas: {}", answer.Error->Code);
    co_return false;
  }
  const Requests failed = ApplyRequested(requests, *answer.Data, &HasErrorCodes);
  if (failed.empty()) co_return true;

  const std::string message = "CloudSync Collections Failed Force Sync :" + NamesOf(failed);
  SyncLog.Error("{}", message);
  _platform->Telemetry.Crashes->ReportNonFatal(message);
  co_return false;
}

Async<> CloudSyncController::SyncLogList(MetaList metaList) {
  const Requests requests = ProcessMetaList(metaList);
  if (requests.empty()) co_return;
  const auto answer = co_await _module.SyncMetas(requests);
  if (answer.Error) {
    SyncLog.Error("SyncMetas SyncLogList: {}", answer.Error->Code);
  } else if (!answer.Data->SyncLogs) {
    // Reported here because `ApplyRequested` finds no failures in an answer without the map.
    SyncLog.Error("SyncMetas SyncLogList: synclogs missing");
  } else {
    co_await ForceRetry(ApplyRequested(requests, *answer.Data, &HasErrorCodes));
  }
}

void CloudSyncController::Sync(std::string_view metaCollection) {
  // The name is copied, since the coroutine may go on after this call has returned and the
  // caller's text is gone.
  if (!IsBlank(metaCollection)) SyncOne(std::string(metaCollection)).Forget();
}

void CloudSyncController::Sync(std::vector<MetaCollectionVersion> metaCollections) {
  SyncSeveral(std::move(metaCollections)).Forget();
}

Async<> CloudSyncController::SyncOne(std::string name) {
  // The order matters: a name entered before the store is ready would stay in `_askedFor`, as the
  // guard that erases it is made only on the next line.
  if (!_collectionService.IsInitialized() || !_askedFor.insert(name).second) co_return;
  const ScopeExit done([&] { _askedFor.erase(name); });
  if (!_collectionService.GetCollection(name)) _collectionService.Load(name);
  co_await SyncSeveral({{name, VersionOf(name), false}});
}

// The statuses that failed are asked for once more, forced; a backend that keeps failing them is not asked again
// until the next query misses.
Async<> CloudSyncController::SyncSeveral(Requests requests, bool isRetry) {
  if (!_collectionService.IsInitialized() || requests.empty()) co_return;
  const auto answer = co_await _module.SyncMetas(requests);
  // A request that fails as a whole is dropped; only collections that fail inside an answer are
  // retried.
  if (answer.Error) {
    SyncLog.Warning("EMPTY METHOD: OnSyncError");
    co_return;
  }
  Requests failed = ApplyAll(*answer.Data);
  if (!isRetry) co_await SyncSeveral(std::move(failed), true);
}

CloudSyncController::Requests CloudSyncController::ApplyRequested(const Requests& requests,
                                                                  const backend::SyncMetasResponse& response,
                                                                  FailureTest hasFailed) {
  Requests failed;
  for (const MetaCollectionVersion& request : requests) {
    const std::string& name = request.CollectionName;
    // A requested name without a status is not put among the failed, and statuses that were not
    // asked for are not applied.
    const SyncStatus* status = response.SyncLogs ? response.SyncLogs->Find(name) : nullptr;
    if (status && !Apply(*status, hasFailed)) failed.push_back(FromScratch(name));
  }
  return failed;
}

CloudSyncController::Requests CloudSyncController::ApplyAll(const backend::SyncMetasResponse& response) {
  Requests failed;
  const auto apply = [&](const std::string& name, const SyncStatus& status) {
    if (HasErrorCodes(status)) {
      const auto& codes = status.ErrorLogs->Codes;
      SyncLog.Error("OnSyncReceived: {} had {} errors: {} ", name, codes.size(), Join(codes, ","));
      if (!status.ForceSync.value_or(false)) SyncLog.Info("Not forcing so skip");
    }
    if (!Apply(status, &HasErrorCodes)) failed.push_back(FromScratch(name));
  };
  // The map wins; the single status is read only when there is no map.
  if (response.SyncLogs) {
    for (const auto& [name, status] : *response.SyncLogs) apply(name, status);
  } else if (response.SyncStatus) {
    apply(response.SyncStatus->MetaCollection, *response.SyncStatus);
  }
  return failed;
}

bool CloudSyncController::Apply(const SyncStatus& status, FailureTest hasFailed) {
  // A forced status is applied in spite of its error codes. A `false` from `Update`, as for
  // documents that cannot be read, counts as a failure too.
  if (!status.ForceSync.value_or(false) && hasFailed(status)) return false;
  return _collectionService.Update(status);
}

void CloudSyncController::OnCollectionChanged(const std::string& name) {
  // Watchers hear nothing of changes made during the first start, since the flag is set only after
  // `SyncAtStart` has returned.
  if (_isInitialized) NotifyWatchers(name);
}

}  // namespace corvane::data
