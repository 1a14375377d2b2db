// What tells the player, away from the task screens, that something waits there.

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_codecs.h"
#include "game/challenges/tasks/i_mission_controller.h"
#include "game/quests/model/quest_tiles.h"
#include "game/quests/service/i_quest_service.h"
#include "game/ui/notification_counter.h"

namespace corvane::challenges {

/// Counts the rewards that can be collected, of the kind of task that it is `watching`. `Tasks` are the dailies and the
/// general tasks, both behind the dailies' button; `AllQuests` the quests of every line.
class UncollectedMissionCounter : public ui::NotificationCounter {
 public:
  enum class Watching { Dailies, General, Challenges, AllQuests, Tasks };

  static void Describe(Fields<UncollectedMissionCounter>& f) {
    f.Base<NotificationCounter>();
    f("watching", &UncollectedMissionCounter::_watching);
  }

  int Value() const override {
    const int dailies = _missions->CollectibleDailyTasks() + _missions->CollectibleTaskRewards();
    switch (_watching) {
      case Watching::Dailies: return dailies;
      case Watching::General: return _missions->CollectibleGeneralTasks();
      case Watching::Tasks: return dailies + _missions->CollectibleGeneralTasks();
      case Watching::Challenges: return _missions->CollectibleDailyChallenges();
      case Watching::AllQuests: return _quests->TotalCollectibleQuests();
    }
    return 0;
  }

 protected:
  Watching _watching = Watching::Dailies;
  Ref<IMissionController> _missions;

 private:
  void OnInitialize() override {
    if (_watching == Watching::AllQuests)
      Bus().Subscribe<quests::QuestUpdatedSignal>({this, &NotificationCounter::CheckValues});
    _missions->OnDailyTasksReceived += {this, &NotificationCounter::CheckValues};
    _missions->OnGeneralTasksReceived += {this, &NotificationCounter::CheckValues};
    _missions->OnAutoCompleteReceived += {this, &NotificationCounter::CheckValues};
    _missions->OnChallengeReceived += {this, &NotificationCounter::CheckValues};
  }

  void CheckData() override {
    switch (_watching) {
      case Watching::Dailies: return _missions->GetDailyTasks();
      case Watching::General: return _missions->GetGeneralTasks();
      case Watching::Challenges:
      case Watching::AllQuests: return;
      case Watching::Tasks: return _missions->GetTasks(false);
    }
  }

  Lazy<quests::IQuestService> _quests;

 public:
  using Services = engine::Injected<&UncollectedMissionCounter::_missions, &UncollectedMissionCounter::_quests>;
};

/// Every task and challenge reward that can be collected; asks for all the tasks when it starts.
class CombinedTasksChallengesCounter final : public UncollectedMissionCounter {
 public:
  CombinedTasksChallengesCounter() { _watching = Watching::Tasks; }
  static void Describe(Fields<CombinedTasksChallengesCounter>& f) { f.Base<NotificationCounter>(); }

  int Value() const override { return UncollectedMissionCounter::Value() + _missions->CollectibleDailyChallenges(); }
};

/// Tints the image of its object green while the dailies have anything to do or to collect.
class DailiesButtonVisual final : public engine::Component {
 public:
  using Requires = engine::Components<engine::Image>;

  static void Describe(Fields<DailiesButtonVisual>& f) {
    f("green", &DailiesButtonVisual::_green);
    f("blue", &DailiesButtonVisual::_blue);
  }

 private:
  void Awake() override {
    _missions->OnDailyTasksReceived += {this, &DailiesButtonVisual::CheckButtonState};
    CheckButtonState();
  }

  void CheckButtonState() {
    const bool isGreen = _missions->CollectibleDailyTasks() > 0 || _missions->CollectibleTaskRewards() > 0 ||
                         _missions->IncompleteDailies() > 0;
    GetComponent<engine::Image>()->SetColor(isGreen ? _green : _blue);
  }

  Ref<IMissionController> _missions;
  engine::Color _green;
  engine::Color _blue;

 public:
  using Services = engine::Injected<&DailiesButtonVisual::_missions>;
};

CORVANE_COMPONENT(UncollectedMissionCounter);
CORVANE_COMPONENT(CombinedTasksChallengesCounter);
CORVANE_COMPONENT(DailiesButtonVisual);

}  // namespace corvane::challenges
