/*
 * Adds the services of the equipment screen to the player services and the canvas that the cards
 * are bound to, so that a test can create panels with the container injected. Features and audio
 * are test versions, while the squad, equipment, crafting and database controllers are the game's
 * own classes.
 */
#pragma once

#include "../items/items_fixture.h"
#include "engine/scene/bindings.h"
#include "game/crafting/crafting_service.h"
#include "game/crafting/item_collection_service.h"
#include "game/data/assets/database_controller.h"
#include "game/data/assets/local_database.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/guards/equipment_controller.h"
#include "game/guards/guard_squad_controller.h"
#include "game/ui/cards/equipment_card.h"
#include "game/ui/cards/item_icon_loading_service.h"
#include "support/silent_audio.h"

namespace corvane::test {

/// The services of the equipment screen's panels, and their card pools on `Canvas`.
struct EquipmentFixture : ItemsFixture {
  EquipmentFixture() {
    BindPlayerServices();
    container->Bind<OpenFeatures>().As<app::IFeatureController>();
    container->Bind<SilentAudio>().As<app::IAudioController>();
    container->Bind<guards::GuardSquadController>().As<guards::ISquadController>();
    container->Bind<guards::EquipmentController>().As<guards::IEquipmentController>();
    container->Bind<crafting::CraftingService>().As<crafting::ICraftingService>();
    container->Bind<crafting::ItemCollectionService>().As<crafting::IItemCollectionService>();
    // The local database is loaded here, while binding, and handed to the controller as an
    // argument.
    container->Bind<data::DatabaseController>(data::LocalDatabase::Load()).As<data::IDatabaseController>();
    container->Bind<data::UiAssetService>();
    container->Bind<ui::ItemIconLoadingService>();
    ui::BindEquipmentCards(*container, Canvas);
  }

  // Initialised before the constructor's body runs, so it already exists when the cards are bound
  // to it.
  Ref<engine::SceneObject> Canvas = loop.Build("<Canvas/>");
};

}  // namespace corvane::test
