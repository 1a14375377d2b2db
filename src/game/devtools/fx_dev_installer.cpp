// The effects development scene: a container of its own, with twins in place of what would need the backend.
#include <fmt/format.h>

#include "core/container.h"
#include "core/log.h"
#include "core/signal_bus.h"
#include "core/waits.h"
#include "engine/scene/bindings.h"
#include "engine/scene/component_type.h"
#include "engine/scene/context.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/label.h"
#include "game/app/application_controller.h"
#include "game/app/host.h"
#include "game/app/version_information.h"
#include "game/backend/account/screens/character_card.h"
#include "game/backend/account/screens/server_card.h"
#include "game/battle/flow/model/grid_info.h"
#include "game/battle/playback/battle_resource_handler.h"
#include "game/battle/playback/battle_signals.h"
#include "game/battle/playback/effects/particle_controller.h"
#include "game/battle/playback/guard_object.h"
#include "game/battle/playback/screen/battle_overlay_controller.h"
#include "game/battle/playback/screen/floating_text.h"
#include "game/challenges/tasks/event_card.h"
#include "game/data/assets/database_controller.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/localization/localization_controller.h"
#include "game/data/storage/persistent_storage.h"
#include "game/data/sync/collection_registry.h"
#include "game/data/sync/collection_service.h"
#include "game/devtools/backend_connection.h"
#include "game/devtools/dev_cloud_sync_controller.h"
#include "game/devtools/dev_game_item_service.h"
#include "game/guards/guard_loading_service.h"
#include "game/guards/hangar/hangar_cell.h"
#include "game/guards/pilot/pilot_visual.h"
#include "game/items/widgets/stat.h"
#include "game/ui/cards/item_card.h"
#include "game/ui/kelmar_timer.h"
#include "game/ui/molecules/arena_position_label.h"
#include "game/ui/molecules/reward_element.h"
#include "game/ui/rewards/reward_entry.h"
#include "platform/platform_services.h"

namespace corvane::devtools {
namespace {

// The shared pointer has an empty owner and merely points at the host's platform. Releasing the
// last copy destroys nothing, and no copy keeps the platform alive, so the host must outlive this
// container.
Shared<platform::PlatformServices> BorrowPlatform() {
  return Shared<platform::PlatformServices>({std::shared_ptr<void>(), &app::Host::Current().Platform()});
}

/// Binds the synced data on the device, its twin cloud-sync controller and the item catalogue over them, the battle's
/// resource handler over the guard pool, the object of the backend connection, the register of battle effects that
/// pauses and resumes them together, the widget makers, the looks and the pool of the floating texts, which wait under
/// the installer while idle, and the battle overlay that floats them, made at once under `texts` on the scene's canvas.
class FxDevInstaller final : public engine::Installer {
 public:
  static void Describe(Fields<FxDevInstaller>& f) { f("texts", &FxDevInstaller::_texts).Required(); }

  void InstallBindings(Container& container) override {
    // The installer's own object, under an id, for whatever asks for the root of this scene.
    container.BindInstance(Node()).WithId("Root");
    container.Bind<SignalBus>();
    Log::Info("SignalBusInstaller");
    container.Bind<app::ApplicationController>()
        .As<app::ApplicationController, IInitializable, IDisposable>()
        .NonLazy();
    container.Bind<ui::KelmarTimer>().AsTransient();
    container.BindValue(BorrowPlatform());
    container.BindValue(Share(app::VersionInformation::Load()));
    app::Host& host = app::Host::Current();
    // Reads the data folder of the running host, with an encryptor made from this device's id, so
    // the scene works on the collections that are already stored there.
    container
        .Bind<data::CollectionService>(data::RegisteredCollections(),
                                       data::PersistentStorage(host.Platform().DataFolder),
                                       data::Encryptor(host.Platform().DeviceId))
        .As<data::ISyncedCollectionService, IInitializable>();
    // Bound under two types: FxDevCatalogue injects the class itself, while DevGameItemService
    // asks for the interface.
    container.Bind<DevCloudSyncController>().As<DevCloudSyncController, data::ICloudSyncController>();
    container.Bind<data::LocalizationController>().As<data::ILocalizationController, IInitializable, IDisposable>();
    // The game's catalogue is bound as its class and not as IGameItemService. That interface goes
    // to the twin below, which wraps this one and returns empty texts.
    container.Bind<items::GameItemService>().As<items::GameItemService, IInitializable, IDisposable>();
    container.Bind<DevGameItemService>().As<DevGameItemService, items::IGameItemService, IInitializable>();
    container.Bind<data::DatabaseController>(data::LocalDatabase::Load()).As<data::IDatabaseController>();
    container.Bind<data::UiAssetService>();
    container.Bind<guards::GuardLoadingService>().As<guards::IGuardLoadingService, IInitializable, IDisposable>();
    container.Bind<battle::BattleResourceHandler>().As<battle::IBattleResourceHandler>();
    // Made when something first asks for the connection, under the installer's object. The
    // container does not inject into it here.
    container.BindMethod<BackendConnection>([this](Container&) {
      return engine::Instantiate<BackendConnection>("devtools/backend_connection", Node(),
                                                    {.Name = "Backend", .Inject = false});
    });
    container.Bind<battle::ParticleController>().As<battle::IParticleController, battle::IRegisterKelmarEffects>();
    battle::BindFloatingTexts(container, Node());
    // NonLazy, because the overlay has to be there before the first dodge is signalled, and
    // nothing in this scene's catalogue asks for it.
    engine::BindTemplate<battle::BattleOverlayController>(container, "battle/battle_overlay", _texts).NonLazy();

    // The makers of the game's widgets that an effect may show, from their templates.
    container.Bind<ui::RewardElement::Factory>();
    engine::BindTemplateFactory<challenges::EventCard::Factory>(container, "tasks/event_card");
    engine::BindTemplateFactory<ui::ArenaPositionLabel::Factory>(container, "arena/position_row");
    engine::BindTemplateFactory<items::Stat::Factory>(container, "items/stat");
    engine::BindTemplateFactory<guards::PilotVisual::Factory>(container, "guards/pilot_visual");
    engine::BindTemplateFactory<guards::HangarCell::Factory>(container, "hangar/cell");
    engine::BindTemplateFactory<backend::ServerCard::Factory>(container, "account/server_card");
    engine::BindTemplateFactory<backend::Character_Card::Factory>(container, "account/character_card");
    engine::BindTemplateFactory<ui::RewardEntry::Factory>(container, "rewards/entry");
    // Idle cards are kept under the installer's object, as the pool's parent.
    engine::BindTemplatePool<ui::ItemCard::Pool>(container, "items/item_card", Node());
  }

 private:
  void Awake() override {
    // Looks the host up when the pause happens and not when the handler is attached, so no
    // reference to the platform is kept in the lambda.
    engine::Engine::Current().Paused +=
        {this, [] { app::Host::Current().Platform().Telemetry.RemoteSettings->Refresh(); }};
  }

  Ref<engine::SceneObject> _texts;
};

/// What the effects scene shows of its twins: the catalogue that they built, without the backend.
class FxDevCatalogue final : public engine::Component {
 public:
  static void Describe(Fields<FxDevCatalogue>& f) {
    // Only the summary must be filled in by the scene. The other slots may stay empty, and the
    // methods that use them check for that and return.
    f("summary", &FxDevCatalogue::_summary).Required();
    f("guard", &FxDevCatalogue::_guard);
    f("effects", &FxDevCatalogue::_effectsState);
    f("overlay", &FxDevCatalogue::_overlayState);
    f("grid", &FxDevCatalogue::_grid);
    f("chain", &FxDevCatalogue::_chain);
    f.Operation("Dodge", &FxDevCatalogue::Dodge);
    f.Operation("PauseEffects", &FxDevCatalogue::PauseEffects);
  }

 private:
  /// The overlay's text for a dodge, over the stand-in guard.
  void Dodge() {
    if (!_guard || !_overlayState) return;
    // The signal goes out before the count, so that a text floated while it is handled is
    // included.
    _bus->Fire(battle::GuardDodgedSignal{_guard});
    // Counts all floating texts found in the scenes, those of earlier dodges among them: two
    // dodges in quick succession can read "2 texts over the guard".
    const std::size_t shown = engine::Scenes().FindComponents<battle::FloatingText>().size();
    _overlayState->SetText(fmt::format("{} {} over the guard", shown, shown == 1 ? "text" : "texts"));
  }
  void PauseEffects() {
    if (!_effectsState) return;
    if (_effects->IsPaused()) {
      _effects->Play();
    } else {
      _effects->Pause();
    }
    // Asks for the state again after the switch, so the label shows what the controller reports
    // and not what was requested.
    _effectsState->SetText(_effects->IsPaused() ? "Effects paused" : "Effects playing");
  }

  // Start cannot wait, so the check runs on by itself and fills the labels when it is done.
  void Start() override { Check().Forget(); }

  Async<> Check() {
    // The versions held are the versions wanted: the check asks for nothing, and marks the twin ready.
    data::MetaList held;
    // The list has to name everything that is held: SyncLogList deletes a cached collection that
    // is missing from it.
    for (const auto& version : _store->GetVersions()) held[version.CollectionName] = version.LocalVersion;
    co_await _sync->SyncLogList(held);
    // The items are read below, so the catalogue must have been built by then.
    co_await WaitUntil([this] { return _catalogue->IsInitialized(); });
    int guards = 0;
    std::optional<int> firstGuard;
    for (const items::GSItem& item : _catalogue->GameItems()) {
      if (item.Category() != items::ItemCategory::Guard) continue;
      ++guards;
      // Keeps the first guard in catalogue order. Without any guard it stays empty, and the chain
      // queries then return nothing.
      if (!firstGuard) firstGuard = item.ItemID;
    }
    // Counts the guard's own crafting steps and the top steps they lead to. One step whose next
    // rating is a top item with one step of its own gives 2; no guard gives 0 through value_or.
    const std::size_t steps =
        _catalogue->GetItemsRelatedToShard(firstGuard).value_or(std::vector<items::GSItem>{}).size();
    _summary->SetText(
        fmt::format("Catalogue: {} items, {} guards, from {} collections on the device; {} {} in the first "
                    "guard's star chain",
                    _catalogue->GameItems().size(), guards, held.size(), steps, steps == 1 ? "step" : "steps"));
    ShowChain(firstGuard);
    // The grid comes through a callback, so its label may be filled in after the summary.
    _battle->GetGridInfo(0, {this, [this](Shared<battle::GridInfo> grid) { ShowGrid(grid); }});
  }

  /// One element for each item of the first guard's star chain, each with its icon.
  void ShowChain(std::optional<int> guard) {
    if (!_chain) return;
    std::vector<Shared<items::Reward>> rewards;
    for (const items::GSItem& step : _catalogue->GetItemsRelatedToShard(guard).value_or(std::vector<items::GSItem>{})) {
      // A step that the catalogue lacks comes back as an item without an id and gets no element.
      // The row can therefore be shorter than the number of steps in the summary, which counts
      // such items too.
      if (step.ItemID) rewards.emplace_back(MakeShared<items::ItemReward>(*step.ItemID, 1));
    }
    _elements->Create(rewards, _chain.Get());
  }

  void ShowGrid(const Shared<battle::GridInfo>& grid) {
    if (!_grid) return;
    // An empty pointer is the answer for a grid that could not be found, and it has a text of its
    // own. The 0 in that text matches the id that Check asks for.
    _grid->SetText(grid ? fmt::format("Grid {}: {} by {}, {} tiles", grid->GridID, grid->RowCount, grid->ColCount,
                                      grid->Tiles.size())
                        : "Grid 0: not on the device");
  }

  // The class and not the interface, so that the scene gets the twin of the development scenes.
  Ref<DevCloudSyncController> _sync;
  Ref<data::ISyncedCollectionService> _store;
  // Held as the class because GetItemsRelatedToShard is not part of IGameItemService.
  Ref<DevGameItemService> _catalogue;
  Ref<SignalBus> _bus;
  Ref<battle::IParticleController> _effects;
  Ref<battle::IBattleResourceHandler> _battle;
  Ref<ui::RewardElement::Factory> _elements;
  // No method here reads it. Being in the list of injected services is what makes the container
  // supply the connection, and with that create its object.
  Ref<BackendConnection> _connection;
  Ref<engine::Label> _summary;
  Ref<engine::Label> _grid;
  Ref<engine::SceneObject> _chain;
  Ref<engine::Label> _effectsState;
  Ref<engine::Label> _overlayState;
  Ref<battle::GuardObject> _guard;

 public:
  using Services = engine::Injected<&FxDevCatalogue::_sync, &FxDevCatalogue::_store, &FxDevCatalogue::_catalogue,
                                    &FxDevCatalogue::_bus, &FxDevCatalogue::_effects, &FxDevCatalogue::_battle,
                                    &FxDevCatalogue::_elements, &FxDevCatalogue::_connection>;
};

}  // namespace

CORVANE_COMPONENT(FxDevInstaller);
CORVANE_COMPONENT(FxDevCatalogue);

}  // namespace corvane::devtools
