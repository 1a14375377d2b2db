/*
 * Ties the player's sources to the backend module, analytics, tutorial, cloud sync and
 * transactions that the constructor takes in, and offers them to the game through
 * ISourceController. SourceEntry reads availability, waiting time and the opening flag through
 * that interface. Whether the service counts as initialized rests on the stored list alone, while
 * separate flags mark the work that is under way.
 */
#pragma once

#include "core/core_fwd.h"
#include "core/owned.h"
#include "game/app/app_fwd.h"
#include "game/backend/backend_fwd.h"
#include "game/data/data_fwd.h"
#include "game/economy/sources/i_source_controller.h"
#include "game/items/items_fwd.h"
#include "game/tutorial/tutorial_fwd.h"
#include "game/ui/ui_fwd.h"
#include "platform/platform_fwd.h"

namespace corvane::economy {

/// Keeps the player's state of each source, and asks for it again whenever one is due to become free. A service.
class SourceController final : public Object, public ISourceController {
 public:
  // All but the platform services are held as plain references, so those objects must outlive this
  // controller.
  SourceController(SignalBus& bus, backend::IGS_SourceModule& module, app::IAnalyticsController& analytics,
                   backend::ICharacterController& character, tutorial::IFTUEController& tutorial,
                   data::ICloudSyncController& sync, backend::ITransactionController& transactions,
                   Shared<platform::PlatformServices> platform);
  ~SourceController() override;

  // Answers false for as long as the list is empty, even after a fetch that brought no sources.
  bool IsInitialized() const override { return !_playerSourceData.empty(); }
  bool IsInitializing() const override { return _isInitializing; }
  bool IsBlocking() const override { return false; }
  Async<bool> InitializeAsync() override;

  // SourceEntry drops a purchase click while this is true, so a flag left set would keep its
  // buttons from doing anything.
  bool IsOpening() const override { return _isOpening; }
  int FreeAvailableSourcesCount() const override;
  std::vector<Shared<economy::SourceDetails>> SourceDetails() const override;
  // The vector is a copy but its elements are shared: a source added later does not reach the
  // caller, while a change inside a SourceData object does.
  std::vector<Shared<SourceData>> PlayerSourceData() const override { return _playerSourceData; }
  Async<bool> OpenSourceAsync(items::TransactionRequestPermission permission, int sourceId, items::Currencies currency,
                              unsigned amount, backend::OnError onError) override;
  bool IsSourceAvailableFree(const SourceData& source) const override;
  // SourceEntry asks for this only when the source is not free, and shows a countdown only for a
  // result above zero.
  double GetSourceNextFreeAvailableInSeconds(const SourceData& source) const override;
  std::vector<Shared<items::ItemReward>> GetTableItems(const TableDistribution& table) const override;
  std::map<int, float> GetItemChances(const TableDistribution& table) const override;
  void GetSourceDetails() override;
  void RequestUpdatedDetails(int sourceId) override;

 private:
  Async<bool> FetchAll(std::string caller);
  Async<> Refresh();
  Async<> FetchOne(int sourceId);
  void Update(const Shared<SourceData>& source);
  void RestartTimer();
  void CheckPlayersFreeUnlocks();

  Async<bool> OpenTutorialSource(int sourceId, items::Currencies currency, backend::OnError onError);
  void OnSourceOpened(int sourceId, const Loot& loot, items::Currencies currency);
  Async<> OnTutorialSkipped();
  void OnTutorialExited();
  void OnDefinitionsChanged();
  void OnLoggedOut();

  Shared<SourceData> PlayerSource(int sourceId) const;
  Shared<items::LootTableStandard> FirstTableOf(const TableDistribution& table) const;
  int ChosenPackageId() const;
  /// That of the number, or the first of all.
  Shared<data::BalanceSettingsTutorialPackage> FindPackage(std::optional<int> id) const;
  /// The chosen package, while the tutorial runs.
  Shared<data::BalanceSettingsTutorialPackage> PackageOnOffer() const;

  SignalBus& _bus;
  backend::IGS_SourceModule& _module;
  app::IAnalyticsController& _analytics;
  backend::ICharacterController& _character;
  tutorial::IFTUEController& _tutorial;
  data::ICloudSyncController& _sync;
  backend::ITransactionController& _transactions;
  Shared<platform::PlatformServices> _platform;
  Owned<ui::KelmarTimer> _timer;
  std::vector<Shared<SourceData>> _playerSourceData;
  bool _isOpening = false;
  bool _isInitializing = false;
  bool _gettingDetails = false;
};

}  // namespace corvane::economy
