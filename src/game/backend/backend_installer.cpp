/*
 * Wires the backend client, the starter that opens its connection and the request modules into the
 * container. The client and the starter both work on the link of the platform services: the client
 * attaches its listeners in Initialize, and the starter connects from its own.
 */
#include "game/backend/backend_installer.h"

#include "core/container.h"
#include "game/backend/backend_controller.h"
#include "game/backend/backend_starter.h"
#include "game/backend/modules/arena_module.h"
#include "game/backend/modules/battle_module.h"
#include "game/backend/modules/calendar_challenge_module.h"
#include "game/backend/modules/calendar_module.h"
#include "game/backend/modules/cloud_sync_module.h"
#include "game/backend/modules/common_module.h"
#include "game/backend/modules/equipment_module.h"
#include "game/backend/modules/inbox_module.h"
#include "game/backend/modules/mission_module.h"
#include "game/backend/modules/player_module.h"
#include "game/backend/modules/report_module.h"
#include "game/backend/modules/salary_module.h"
#include "game/backend/modules/shop_module.h"
#include "game/backend/modules/source_module.h"
#include "game/backend/modules/squad_module.h"
#include "game/backend/modules/teams_module.h"

namespace corvane::backend {

// Takes the version by value so that it can be moved into the starter's binding.
void InstallBackendClient(Container& container, std::string clientVersion) {
  // Bound under its own type as well as the lifecycle interfaces, so that it can be asked for as
  // the concrete client. Its Tick drives the link and its Dispose closes it, so leaving out either
  // interface would cut it off from that call.
  container.Bind<BackendController>().As<BackendController, IInitializable, ITickable, IDisposable>().NonLazy();
  // Only the version is given here; the starter's other constructor argument is the platform
  // services.
  container.Bind<KelmarBackendStarter>(std::move(clientVersion)).As<IInitializable>();

  // From here on, each module is bound under its interface alone, so users should depend on the
  // IGS_ type. A new module needs its own line here.
  container.Bind<BackendController_Arena>().As<IGS_ArenaModule>();
  container.Bind<BackendController_Battle>().As<IGS_BattleModule>();
  container.Bind<BackendController_Calendar>().As<IGS_CalendarModule>();
  container.Bind<BackendController_CalendarChallenge>().As<IGS_CalendarChallengeModule>();
  container.Bind<BackendController_CloudSync>().As<IGS_CloudSyncModule>();
  container.Bind<BackendController_Common>().As<IGS_CommonModule>();
  container.Bind<BackendController_DTPS>().As<IGS_DTPS_Module>();
  container.Bind<BackendController_Equipment>().As<IGS_EquipmentModule>();
  container.Bind<BackendController_Inbox>().As<IGS_InboxModule>();
  container.Bind<BackendController_Missions>().As<IGS_MissionModule>();
  container.Bind<BackendController_Player>().As<IGS_PlayerModule>();
  container.Bind<BackendController_Salary>().As<IGS_SalaryModule>();
  container.Bind<BackendController_Shop>().As<IGS_ShopModule>();
  container.Bind<BackendController_Source>().As<IGS_SourceModule>();
  container.Bind<BackendController_Squad>().As<IGS_SquadModule>();
  container.Bind<BackendController_Teams>().As<IGS_TeamsModule>();
}

}  // namespace corvane::backend
