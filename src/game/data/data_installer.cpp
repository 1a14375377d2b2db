/*
 * Binds the services of the data area: localization, synced collections, cloud sync, the local
 * database, UI assets and downloads. Before that it settles the language and deletes an obsolete
 * file. One storage over the data folder serves both the collection service and the download
 * controller.
 */
#include "core/container.h"
#include "core/signal_bus.h"
#include "game/app/host.h"
#include "game/app/installers.h"
#include "game/app/version_information.h"
#include "game/backend/account/i_authentication_controller.h"
#include "game/backend/model/authentication_response.h"
#include "game/backend/modules/i_cloud_sync_module.h"
#include "game/data/assets/database_controller.h"
#include "game/data/assets/download_controller.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/localization/localization_controller.h"
#include "game/data/sync/cloud_sync_controller.h"
#include "game/data/sync/collection_service.h"
#include "game/items/i_game_item_service.h"
#include "platform/platform_services.h"

namespace corvane::data {

namespace {

/// Earlier versions kept the local database in this file.
constexpr std::string_view ObsoleteFile = "Lookup.bytes";

/// The language of the last session serves until the account's settings are loaded, unless another was asked for.
void ChooseLanguage(app::Host& host) {
  auto& localization = engine::Localization::Get();
  // Comes before SetLanguage so that an override has the last word over the remembered language.
  localization.RememberLanguageIn(host.Platform().Preferences);
  if (!host.LanguageOverride().empty()) localization.SetLanguage(host.LanguageOverride());
}

void Install(Container& container, const app::InstallPlaces&) {
  app::Host& host = app::Host::Current();
  ChooseLanguage(host);
  const PersistentStorage storage(host.Platform().DataFolder);
  storage.Delete(ObsoleteFile);

  // Created even if nothing asks for it, since its Initialize sets up the listeners and the
  // parameters in terms.
  container.Bind<LocalizationController>().As<ILocalizationController, IInitializable, IDisposable>().NonLazy();
  container.Bind<CollectionService>(RegisteredCollections(), storage, Encryptor(host.Platform().DeviceId))
      .As<ISyncedCollectionService, IInitializable>();
  // The authentication controller is resolved at each call, so it need not be bound yet. The
  // container is captured by reference and must outlive the callback.
  const Callback<SignInState()> signIn(
      &container, [&container] { return SignInStateOf(*container.Resolve<backend::IAuthenticationController>()); });
  container.Bind<CloudSyncController>(signIn).As<ICloudSyncController>();

  // The database is loaded here, during the install, and not when the controller is first
  // resolved.
  container.Bind<DatabaseController>(LocalDatabase::Load()).As<IDatabaseController>();
  container.Bind<UiAssetService>();
  container.Bind<DownloadController>(storage).As<IDownloadController>();
}

}  // namespace

CORVANE_INSTALLER(Data, Install);

}  // namespace corvane::data
