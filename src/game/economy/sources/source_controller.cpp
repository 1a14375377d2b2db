/*
 * Holds the player's sources as the backend last gave them, tells which are free, and opens them.
 * FetchAll replaces the list and FetchOne merges into it; both restart one timer, whose end asks
 * for the whole list again. An opening goes to the backend or, during the tutorial, to a starting
 * package, and either way a success ends in OnSourceOpened, which updates the state, hands out the
 * loot and reports it. The definitions stay in the sync cache and are matched to the list by id
 * when asked for.
 */
#include "game/economy/sources/source_controller.h"

#include <algorithm>

#include "core/log.h"
#include "core/scope_exit.h"
#include "core/signal_bus.h"
#include "core/text.h"
#include "core/time.h"
#include "game/app/analytics/i_analytics_controller.h"
#include "game/backend/account/account_signals.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/backend/modules/i_source_module.h"
#include "game/data/model/data_collections.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/economy/model/economy_collections.h"
#include "game/economy/model/source_rules.h"
#include "game/items/model/item_collections.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/kelmar_timer.h"
#include "platform/platform_services.h"

namespace corvane::economy {
namespace {

using items::Currencies;
using items::ItemReward;

constexpr const char* TutorialSourceCollectedKey = "TutorialSourceCollected";
constexpr const char* StartingPackageKey = "StartingPackage";
constexpr int DefaultPackage = 1;
constexpr int TutorialSourceTimer = 10;
/// The second place is the one that the screen centres on.
constexpr std::ptrdiff_t TutorialSourcePlace = 1;

Shared<SourceData> MakeTutorialSource() {
  SourceData source{.SourceId = TutorialSourceId, .RemainingUses = 1};
  source.Costs.SetTimer(TutorialSourceTimer);
  return Share(std::move(source));
}

std::vector<Shared<ItemReward>> ItemsAmong(const ISourceController::Loot& rewards) {
  std::vector<Shared<ItemReward>> found;
  for (const auto& reward : rewards) {
    if (auto item = reward.As<ItemReward>()) found.push_back(std::move(item));
  }
  return found;
}

/// A starting package opens as the items it holds; its currencies reach the player with the cached rewards alone.
ISourceController::Loot OpenedFrom(const ISourceController::Loot& package) {
  const std::vector<Shared<ItemReward>> items = ItemsAmong(package);
  return {items.begin(), items.end()};
}

}  // namespace

SourceController::SourceController(SignalBus& bus, backend::IGS_SourceModule& module,
                                   app::IAnalyticsController& analytics, backend::ICharacterController& character,
                                   tutorial::IFTUEController& tutorial, data::ICloudSyncController& sync,
                                   backend::ITransactionController& transactions,
                                   Shared<platform::PlatformServices> platform)
    : _bus(bus),
      _module(module),
      _analytics(analytics),
      _character(character),
      _tutorial(tutorial),
      _sync(sync),
      _transactions(transactions),
      _platform(std::move(platform)),
      _timer(MakeOwned<ui::KelmarTimer>()) {
  _timer->OnTimerComplete += {this, &SourceController::CheckPlayersFreeUnlocks};
  _tutorial.OnChangedTutorialExited += {this, &SourceController::OnTutorialExited};
  bus.Subscribe<tutorial::TutorialSkip>({this, [this] { OnTutorialSkipped().Forget(); }});
  bus.Subscribe<backend::PlayerLoggedOutSignal>({this, &SourceController::OnLoggedOut});
}

SourceController::~SourceController() = default;

Async<bool> SourceController::InitializeAsync() {
  _sync.AddWatcher<SourceDetailsCache>({this, &SourceController::OnDefinitionsChanged});
  if (IsInitialized()) co_return true;
  _isInitializing = true;
  const ScopeExit done([this] { _isInitializing = false; });
  co_return co_await FetchAll("InitializeAsync");
}

void SourceController::GetSourceDetails() {
  // A call during a running refresh is dropped, not queued.
  if (!_gettingDetails) Refresh().Forget();
}

void SourceController::RequestUpdatedDetails(int sourceId) {
  FetchOne(sourceId).Forget();
}

Async<> SourceController::Refresh() {
  _gettingDetails = true;
  // Clears the flag on a failed fetch too, so that the next refresh can start.
  const ScopeExit done([this] { _gettingDetails = false; });
  co_await FetchAll("GetSourceDetails");
}

Async<bool> SourceController::FetchAll(std::string caller) {
  _analytics.ReportGetSourceDetailsUsage("SourceController." + caller + " calling _gsSourceModule.GetSourceDetails");
  const auto answer = co_await _module.GetSourceDetails(AllSources);
  // On an error the list held so far stays, and no event is raised.
  if (answer.Error) co_return false;

  _playerSourceData = answer.Data->SourceData;
  if (_tutorial.TutorialIsInProgress()) {
    // The minimum keeps the insertion point within the list: A, B, C becomes A, tutorial, B, C,
    // while an empty list gets it at place 0.
    const auto place = std::min(TutorialSourcePlace, std::ssize(_playerSourceData));
    _playerSourceData.insert(_playerSourceData.begin() + place, MakeTutorialSource());
  }
  RestartTimer();
  OnSourceDetailsChanged();
  co_return true;
}

Async<> SourceController::FetchOne(int sourceId) {
  _analytics.ReportGetSourceDetailsUsage(
      "SourceController.RequestUpdatedDetails calling _gsSourceModule.GetSourceDetails");
  const auto answer = co_await _module.GetSourceDetails(sourceId);
  if (answer.Error) co_return;
  for (const auto& source : answer.Data->SourceData) Update(source);
}

// Adds or replaces a source by its id. OnSourceOpened passes the very object that the list holds;
// the replacement then changes nothing, but the event and the timer still follow.
void SourceController::Update(const Shared<SourceData>& source) {
  const auto isSame = [&](const Shared<SourceData>& held) { return held->SourceId == source->SourceId; };
  if (!PlayerSource(source->SourceId)) _playerSourceData.push_back(source);
  std::ranges::replace_if(_playerSourceData, isSame, source);
  OnSourceDetailChanged(source);
  RestartTimer();
}

// Sets the timer to the nearest moment at which something may turn free. With the reset in 3600
// seconds and waits of -1, 900 and 1200, that is 900. Waits of zero or less are skipped, and a
// result below one second leaves the timer as it is.
void SourceController::RestartTimer() {
  auto seconds = static_cast<double>(_character.SecondsToInstanceReset());
  if (_playerSourceData.empty()) return;
  for (const auto& source : _playerSourceData) {
    const double wait = GetSourceNextFreeAvailableInSeconds(*source);
    if (wait > 0) seconds = std::min(seconds, wait);
  }
  if (seconds >= 1) _timer->SetTimer(seconds);
}

void SourceController::CheckPlayersFreeUnlocks() {
  // GetSourceDetails has the same guard; checking here as well keeps a call that would be dropped
  // out of the analytics.
  if (_gettingDetails) return;
  _analytics.ReportGetSourceDetailsUsage(
      "SourceController.CheckPlayersFreeUnlocks calling SourceController.GetSourceDetails");
  GetSourceDetails();
}

int SourceController::FreeAvailableSourcesCount() const {
  const auto isFree = [this](const Shared<SourceData>& source) { return IsSourceAvailableFree(*source); };
  return static_cast<int>(std::ranges::count_if(_playerSourceData, isFree));
}

bool SourceController::IsSourceAvailableFree(const SourceData& source) const {
  // The tutorial's source may still be in the list when the tutorial is over, until
  // OnTutorialExited removes it.
  if (source.SourceId == TutorialSourceId && !_tutorial.TutorialIsInProgress()) return false;
  return IsFree(source, Time::Now());
}

double SourceController::GetSourceNextFreeAvailableInSeconds(const SourceData& source) const {
  return static_cast<double>(SecondsUntilFree(source, Time::Now(), _character.SecondsToInstanceReset()));
}

std::vector<Shared<SourceDetails>> SourceController::SourceDetails() const {
  const auto all = _sync.QueryAll<SourceDetailsCache>();
  // Qualified because inside the class the plain name means this method, not the type.
  std::vector<Shared<economy::SourceDetails>> definitions;
  for (const auto& source : _playerSourceData) {
    const auto found = std::ranges::find_if(all, [&](const auto& each) { return each->SourceId == source->SourceId; });
    if (found != all.end()) definitions.push_back(*found);
  }
  return definitions;
}

Async<bool> SourceController::OpenSourceAsync(items::TransactionRequestPermission permission, int sourceId,
                                              Currencies currency, unsigned amount, backend::OnError onError) {
  // Tests and sets the flag in one step. It must stand before the scope guard: a refused call
  // would otherwise clear the flag of the opening that is running. A refusal does not call
  // `onError`.
  if (std::exchange(_isOpening, true)) co_return false;
  const ScopeExit done([this] { _isOpening = false; });
  if (_tutorial.TutorialIsInProgress()) co_return co_await OpenTutorialSource(sourceId, currency, onError);

  const std::string currencyType = ToUpper(PriceKey(currency, sourceId));
  const auto answer = co_await _module.OpenSource(permission, sourceId, currencyType, amount, false);
  if (answer.Error) {
    onError(*answer.Error);
    co_return false;
  }
  OnSourceOpened(sourceId, {answer.Data->Rewards.begin(), answer.Data->Rewards.end()}, currency);
  co_return true;
}

Async<bool> SourceController::OpenTutorialSource(int sourceId, Currencies currency, backend::OnError onError) {
  const int packageId = ChosenPackageId();
  auto answer = co_await _tutorial.SelectTutorialPackage(packageId);
  if (answer.Error) {
    auto package = FindPackage(packageId);
    // If no package has the chosen id, the first one of any id stands in.
    if (!package) package = FindPackage(std::nullopt);
    // One failure counts as a success: the code "already-claimed", with a package at hand to show.
    // Any other error goes to the caller, and nothing is opened.
    if (answer.Error->Code != "already-claimed" || !package) {
      onError(*answer.Error);
      co_return false;
    }
    // The player has it from an earlier run of this step, and is only shown it again.
    answer.Rewards = package->Content.Rewards;
    _transactions.AddCachedRewards(answer.Rewards);
  }
  OnSourceOpened(sourceId, OpenedFrom(answer.Rewards), currency);
  co_return true;
}

// Brings the local state up to date after a successful opening. The source may be missing from the
// list, so each branch allows for null.
void SourceController::OnSourceOpened(int sourceId, const Loot& loot, Currencies currency) {
  _bus.Fire(tutorial::TutorialSignal{tutorial::TutorialHooks::Source_Opened});
  const Shared<SourceData> source = PlayerSource(sourceId);
  if (sourceId == TutorialSourceId) {
    if (source) source->RemainingUses = 0;
    // OnTutorialSkipped looks for this key, and asks for no package once it is there.
    _platform->Preferences.SetString(TutorialSourceCollectedKey, "true");
  } else {
    if (_platform->Preferences.HasKey(TutorialSourceCollectedKey))
      _platform->Preferences.DeleteKey(TutorialSourceCollectedKey);
    if (!source) {
      // An opened source that the list lacks is fetched, which adds it.
      RequestUpdatedDetails(sourceId);
    } else if (currency == Currencies::Timer) {
      // A free opening is counted here without asking the backend: 3 remaining uses become 2, and
      // a source without a count keeps none. Update then restarts the timer, whose wait is worked
      // out from the changed source.
      if (source->RemainingUses) --*source->RemainingUses;
      source->LastClaimed = ToUnixMilliseconds(Time::Now());
      Update(source);
    }
  }
  // Raised after the changes above, so that listeners asking for the free sources get the new
  // count.
  OnLootReceived(loot);

  std::vector<ItemReward> reported;
  for (const auto& item : ItemsAmong(loot)) reported.push_back(*item);
  _analytics.ReportSourceOpened(reported, sourceId);
}

Async<> SourceController::OnTutorialSkipped() {
  if (_platform->Preferences.HasKey(TutorialSourceCollectedKey)) co_return;
  // A package that an earlier run of the tutorial has claimed was shown then.
  const auto answer = co_await _tutorial.SelectTutorialPackage(ChosenPackageId());
  if (answer.Error) co_return;
  // The currency has no effect for the tutorial's source, whose branch does not look at it.
  OnSourceOpened(TutorialSourceId, OpenedFrom(answer.Rewards), Currencies::Timer);
  _transactions.ShowAndDisposeCachedRewards(true);
}

void SourceController::OnTutorialExited() {
  // Undoes the insertion made by FetchAll. The event follows even when there was nothing to
  // remove.
  std::erase_if(_playerSourceData, [](const auto& source) { return source->SourceId == TutorialSourceId; });
  OnSourceDetailsChanged();
}

void SourceController::OnDefinitionsChanged() {
  Log::Info("Source: cloudsync details updated");
  // The player's list has not changed, but SourceDetails builds its result from the cache on each
  // call, so listeners get the new definitions by asking again.
  OnSourceDetailsChanged();
}

void SourceController::OnLoggedOut() {
  _timer->SetTerminate(true);
  // With an empty list RestartTimer returns early, so it sets no timer until sources arrive again.
  _playerSourceData.clear();
}

std::vector<Shared<ItemReward>> SourceController::GetTableItems(const TableDistribution& table) const {
  if (table.empty()) return {};
  // During the tutorial the package takes the place of the loot table. If none has the chosen id,
  // the table is used after all, and GetItemChances does the same.
  if (const auto package = PackageOnOffer()) return ItemsAmong(package->Content.Rewards);
  const auto first = FirstTableOf(table);
  return first ? PossibleItems(*first) : std::vector<Shared<ItemReward>>();
}

std::map<int, float> SourceController::GetItemChances(const TableDistribution& table) const {
  const auto first = FirstTableOf(table);
  return first && !PackageOnOffer() ? ItemChances(*first) : std::map<int, float>();
}

Shared<SourceData> SourceController::PlayerSource(int sourceId) const {
  const auto found = std::ranges::find_if(_playerSourceData, [=](const auto& it) { return it->SourceId == sourceId; });
  return found != _playerSourceData.end() ? *found : nullptr;
}

// The first entry of the distribution decides; later ones are not looked at. Documents of other
// kinds fail the cast and are passed over.
Shared<items::LootTableStandard> SourceController::FirstTableOf(const TableDistribution& table) const {
  if (table.empty()) return nullptr;
  for (const auto& document : _sync.QueryAll<items::LootTablesCache>()) {
    auto standard = document.As<items::LootTableStandard>();
    if (standard && standard->TableId == table.begin()->second.Id) return standard;
  }
  return nullptr;
}

int SourceController::ChosenPackageId() const {
  // Stored text that is not a number gives package 1, while "3" gives 3.
  return ParseInt(_platform->SecureStorage->Read(StartingPackageKey)).value_or(DefaultPackage);
}

// Without an id, the first tutorial package in the cache is taken. Null if nothing fits.
Shared<data::BalanceSettingsTutorialPackage> SourceController::FindPackage(std::optional<int> id) const {
  for (const auto& setting : _sync.QueryAll<data::BalanceSettingsCache>()) {
    auto package = setting.As<data::BalanceSettingsTutorialPackage>();
    if (package && (!id || package->TypeId == *id)) return package;
  }
  return nullptr;
}

// Null outside the tutorial, and also when no package has the chosen id: unlike
// OpenTutorialSource, this does not fall back to another one.
Shared<data::BalanceSettingsTutorialPackage> SourceController::PackageOnOffer() const {
  return _tutorial.TutorialIsInProgress() ? FindPackage(ChosenPackageId()) : nullptr;
}

}  // namespace corvane::economy
