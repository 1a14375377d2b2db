#include "game/app/i_gs_initialize.h"
#include "game/app/installers.h"
#include "game/data/localization/i_localization_controller.h"
#include "game/quests/backend_quest_module.h"
#include "game/quests/screens/auto_win_popup.h"
#include "game/quests/service/quest_line_dialogue_manager.h"
#include "game/quests/service/quest_service.h"
#include "game/ui/popups/popup_manager.h"

namespace corvane::quests {
namespace {

Owned<QuestLineDialogueManager> MakeDialogues(Container& container) {
  return MakeOwned<QuestLineDialogueManager>(
      container.Resolve<data::ILocalizationController>()->GetTermsList("Quests"));
}

void Install(Container& container, const app::InstallPlaces&) {
  container.Bind<BackendQuestModule>().As<IBackendQuestModule>();
  container.BindMethod<QuestLineDialogueManager>(&MakeDialogues);
  // Each contract is one start of the account load: the later two find the lines loaded, or fetch them again.
  container.Bind<QuestService>().As<IQuestService, app::IGSInitialize, QuestService, IInitializable>();
  app::BindLocalView(container, app::States::QuestLines, "quests/quest_view");
  ui::BindPopup<AutoWinPopup>(container, "quests/auto_win_popup");
}

}  // namespace

CORVANE_INSTALLER(Quests, Install);

}  // namespace corvane::quests
