// How an area joins the game. It has one installer file, which nothing else refers to:
//
//   namespace corvane::economy {
//   namespace {
//
//   void Install(Container& container, const app::InstallPlaces& places) {
//     container.Bind<ShopController>().As<IShopController, IDisposable>().NonLazy();
//     app::BindLocalView(container, app::States::Shop, "economy/shop_view");
//     engine::BindTemplateFactory<ShopCard::Factory>(container, "economy/shop_card");
//   }
//
//   }  // namespace
//   CORVANE_INSTALLER(Shop, Install);
//   }  // namespace corvane::economy
//
// Bound before any of them: `SignalBus`, `Shared<platform::PlatformServices>` and
// `Shared<VersionInformation>`. A service is started by the account load when one of its contracts derives from
// `IGSInitialize`.
#pragma once

#include <vector>

#include "core/ref.h"
#include "engine/scene/template.h"
#include "game/app/model/states.h"

namespace corvane::app {

/// Installers run in this order, and so services are made, initialised and (at equal priority) started in it.
enum class InstallOrder {
  Analytics,
  Application,
  Backend,
  Data,
  Ui,
  Items,
  Missions,
  Challenges,
  Quests,
  Account,
  Settings,
  Arena,
  Sources,
  Salary,
  Guards,
  Crafting,
  Rewards,
  Calendar,
  Social,
  Formation,
  Playback,
  Shop,
  Tutorial,
  /// The first screen is asked for here, when every other eager service exists.
  Screens,
  DevTools,
  /// For what binds only where nothing is bound yet.
  Fallbacks,
};

/// The objects of the static scene under which an area's own go.
struct InstallPlaces {
  /// Outside any canvas and any scene, for pools and helpers. It lives as long as the services.
  Ref<engine::SceneObject> Root;
  /// The canvas of the local views.
  Ref<engine::SceneObject> Gui;
  /// The canvas above every screen, which holds the header.
  Ref<engine::SceneObject> StaticCanvas;
  /// Within that canvas, above the header.
  Ref<engine::SceneObject> Popups;
};

using InstallFunction = void (*)(Container&, const InstallPlaces&);

bool RegisterInstaller(InstallOrder order, const char* file, InstallFunction install);
/// By their order, and by file name within one.
std::vector<InstallFunction> RegisteredInstallers();

/// Names the template of one of the screens of `BaseView::PreloadViews`; its root carries the `BaseView`. Any other
/// screen needs no binding: it is the scene assets/scenes/<State>.xml, which brings a canvas of its own.
void BindLocalView(Container& container, States state, engine::Template source);

}  // namespace corvane::app

#define CORVANE_INSTALLER(order, function)                    \
  [[maybe_unused]] static const bool function##IsRegistered = \
      ::corvane::app::RegisterInstaller(::corvane::app::InstallOrder::order, __FILE_NAME__, &function)
