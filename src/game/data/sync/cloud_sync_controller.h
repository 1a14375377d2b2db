#pragma once

#include <limits>
#include <optional>
#include <set>
#include <string>

#include "core/core_fwd.h"
#include "core/object.h"
#include "core/shared.h"
#include "game/backend/backend_fwd.h"
#include "game/data/sync/held_collections_sync.h"
#include "platform/platform_fwd.h"

namespace corvane::data {

class ISyncedCollectionService;

/// What the start of the sync needs to know of the sign-in.
struct SignInState {
  bool IsLoggedIn = false;
  bool HadFatalException = false;
  std::optional<data::MetaList> MetaList;
};

/// How the authentication controller's last sign-in stands.
SignInState SignInStateOf(const backend::IAuthenticationController& authentication);

/// Keeps the collections in step with the backend. A service, and the first that the account load starts.
class CloudSyncController final : public Object, public HeldCollectionsSync {
 public:
  CloudSyncController(Callback<SignInState()> signIn, backend::IGS_CloudSyncModule& module,
                      ISyncedCollectionService& collectionService, Shared<platform::PlatformServices> platform);

  int Priority() const override { return std::numeric_limits<int>::min(); }
  bool IsInitialized() const override;
  bool IsInitializing() const override { return _isInitializing; }
  bool IsBlocking() const override { return true; }
  Async<bool> InitializeAsync() override;

  void Sync(std::string_view metaCollection) override;
  void Sync(std::vector<MetaCollectionVersion> metaCollections) override;
  Async<> SyncLogList(MetaList metaList) override;

 private:
  using Requests = std::vector<MetaCollectionVersion>;
  using FailureTest = bool (*)(const SyncStatus&);

  Async<bool> WaitForSignIn();
  Requests ProcessMetaList(const std::optional<MetaList>& metaList);
  Async<bool> SyncAtStart(Requests requests);
  Async<bool> ForceRetry(Requests requests);
  Async<> SyncOne(std::string name);
  Async<> SyncSeveral(Requests requests, bool isRetry = false);
  /// These give the forced requests for the statuses that failed.
  Requests ApplyRequested(const Requests& requests, const backend::SyncMetasResponse& response, FailureTest hasFailed);
  Requests ApplyAll(const backend::SyncMetasResponse& response);
  bool Apply(const SyncStatus& status, FailureTest hasFailed);
  void OnCollectionChanged(const std::string& name);

  Callback<SignInState()> _signIn;
  backend::IGS_CloudSyncModule& _module;
  /// Its crash reports hear of a retry that failed.
  Shared<platform::PlatformServices> _platform;
  /// A list of cards that all miss makes one request, not one a card.
  std::set<std::string> _askedFor;
  bool _isInitialized = false;
  bool _isInitializing = false;
};

}  // namespace corvane::data
