// The effects development scene: a container of its own, with twins in place of what would need the backend.
#include <fmt/format.h>

#include "core/container.h"
#include "core/signal_bus.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/scene/context.h"
#include "engine/text/label.h"
#include "game/app/host.h"
#include "game/app/version_information.h"
#include "game/data/assets/database_controller.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/localization/localization_controller.h"
#include "game/data/storage/persistent_storage.h"
#include "game/data/sync/collection_registry.h"
#include "game/data/sync/collection_service.h"
#include "game/devtools/dev_cloud_sync_controller.h"
#include "game/devtools/dev_game_item_service.h"
#include "platform/platform_services.h"

namespace corvane::devtools {
namespace {

Shared<platform::PlatformServices> BorrowPlatform() {
  return Shared<platform::PlatformServices>({std::shared_ptr<void>(), &app::Host::Current().Platform()});
}

/// Binds the synced data on the device, its twin cloud-sync controller and the item catalogue over them.
class FxDevInstaller final : public engine::Installer {
 public:
  static void Describe(Fields<FxDevInstaller>&) {}

  void InstallBindings(Container& container) override {
    container.Bind<SignalBus>();
    container.BindValue(BorrowPlatform());
    container.BindValue(Share(app::VersionInformation::Load()));
    app::Host& host = app::Host::Current();
    container
        .Bind<data::CollectionService>(data::RegisteredCollections(),
                                       data::PersistentStorage(host.Platform().DataFolder),
                                       data::Encryptor(host.Platform().DeviceId))
        .As<data::ISyncedCollectionService, IInitializable>();
    container.Bind<DevCloudSyncController>().As<DevCloudSyncController, data::ICloudSyncController>();
    container.Bind<data::LocalizationController>().As<data::ILocalizationController, IInitializable, IDisposable>();
    container.Bind<items::GameItemService>().As<items::GameItemService, IInitializable, IDisposable>();
    container.Bind<DevGameItemService>().As<DevGameItemService, items::IGameItemService>();
    container.Bind<data::DatabaseController>(data::LocalDatabase::Load()).As<data::IDatabaseController>();
    container.Bind<data::UiAssetService>();
  }
};

/// What the effects scene shows of its twins: the catalogue that they built, without the backend.
class FxDevCatalogue final : public engine::Component {
 public:
  static void Describe(Fields<FxDevCatalogue>& f) { f("summary", &FxDevCatalogue::_summary).Required(); }
  void Construct(Ref<DevCloudSyncController> sync, Ref<data::ISyncedCollectionService> store,
                 Ref<DevGameItemService> catalogue) {
    _sync = std::move(sync);
    _store = std::move(store);
    _catalogue = std::move(catalogue);
  }

 private:
  void Start() override { Check().Forget(); }

  Async<> Check() {
    // The versions held are the versions wanted: the check asks for nothing, and marks the twin ready.
    data::MetaList held;
    for (const auto& version : _store->GetVersions()) held[version.CollectionName] = version.LocalVersion;
    co_await _sync->SyncLogList(held);
    co_await WaitUntil([this] { return _catalogue->IsInitialized(); });
    int guards = 0;
    std::optional<int> firstGuard;
    for (const items::GSItem& item : _catalogue->GameItems()) {
      if (item.Category() != items::ItemCategory::Guard) continue;
      ++guards;
      if (!firstGuard) firstGuard = item.ItemID;
    }
    const std::size_t steps =
        _catalogue->GetItemsRelatedToShard(firstGuard).value_or(std::vector<items::GSItem>{}).size();
    _summary->SetText(
        fmt::format("Catalogue: {} items, {} guards, from {} collections on the device; {} {} in the first "
                    "guard's star chain",
                    _catalogue->GameItems().size(), guards, held.size(), steps, steps == 1 ? "step" : "steps"));
  }

  Ref<DevCloudSyncController> _sync;
  Ref<data::ISyncedCollectionService> _store;
  Ref<DevGameItemService> _catalogue;
  Ref<engine::Label> _summary;
};

}  // namespace

CORVANE_COMPONENT(FxDevInstaller);
CORVANE_COMPONENT(FxDevCatalogue);

}  // namespace corvane::devtools
