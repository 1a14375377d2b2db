// The developer's hands on single services of the running game, as buttons of the debug panel's "Testing" and
// "Tutorial" groups.
#pragma once

#include <string>
#include <vector>

#include "core/async.h"
#include "core/core_fwd.h"
#include "core/lifecycle.h"
#include "core/object.h"
#include "core/owned.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/data/data_fwd.h"
#include "game/quests/model/difficulty.h"
#include "game/quests/quests_fwd.h"
#include "game/tutorial/model/tutorial_hooks.h"
#include "game/tutorial/model/tutorial_signals.h"
#include "game/tutorial/tutorial_fwd.h"

namespace corvane::devtools {

/// Switches the quests' difficulty and asks for the lines again.
class QuestLinesTestingInterface final : public Object {
 public:
  explicit QuestLinesTestingInterface(Ref<quests::IQuestService> quests) : _quests(std::move(quests)) {}

  void GetQuestLines() { Refresh().Forget(); }
  void SetEasy() { SetDifficulty(quests::Difficulty::Easy).Forget(); }
  void SetMedium() { SetDifficulty(quests::Difficulty::Medium).Forget(); }
  void SetHard() { SetDifficulty(quests::Difficulty::Hard).Forget(); }

 private:
  Async<> Refresh();
  Async<> SetDifficulty(quests::Difficulty difficulty);

  Ref<quests::IQuestService> _quests;
};

/// The JSON list of every material item, a thousand each, for granting by hand.
struct GenerateItemsJson {
  struct Item {
    int id = 0;
    int level = 1;
    int amount = 1000;
  };
  static std::string Generate(data::ICloudSyncController& sync);
};

/// What the tutorial controller has reported, newest hook first.
class FTUE_State_Viewer final : public Object {
 public:
  FTUE_State_Viewer(tutorial::IFTUEController& ftue, SignalBus& bus);

  tutorial::ETutorialState State() const { return _state; }
  bool Complete() const { return _complete; }
  tutorial::TutorialHooks LastHook() const { return _hookRecieved; }
  const std::vector<tutorial::TutorialHooks>& Hooks() const { return _hooksRecieved; }

 private:
  void OnHook(const tutorial::TutorialSignal& signal);

  tutorial::ETutorialState _state = tutorial::ETutorialState::None;
  bool _complete = false;
  tutorial::TutorialHooks _hookRecieved = tutorial::TutorialHooks::Empty;
  std::vector<tutorial::TutorialHooks> _hooksRecieved;
};

/// Whether the tutorial runs and the last hook seen, with a button that completes the current step.
class TutorialTestPanel final : public engine::Component {
 public:
  static void Describe(Fields<TutorialTestPanel>& f);

  void Skip();

 private:
  void Awake() override;
  void OnDestroy() override;
  void OnStepChanged();
  void OnHook(const tutorial::TutorialSignal& signal);
  void Close() { Node().Destroy(); }

  Ref<SignalBus> _bus;
  Ref<tutorial::IFTUEController> _ftue;
  Ref<engine::Label> _inProgress;
  Ref<engine::Label> _lastSignal;

 public:
  using Services = engine::Injected<&TutorialTestPanel::_bus, &TutorialTestPanel::_ftue>;
};

/// Offers the testing buttons to the debug panel, once it is there.
class TestingPanels final : public Object, public IInitializable {
 public:
  TestingPanels(Ref<engine::SceneObject> staticCanvas, SignalBus& bus, Ref<quests::IQuestService> quests,
                Ref<tutorial::IFTUEController> ftue, Ref<data::ICloudSyncController> sync,
                Ref<data::ILocalizationController> localization);

  void Initialize() override;

 private:
  void PrintTutorialState() const;

  SignalBus& _bus;
  Ref<data::ICloudSyncController> _sync;
  Ref<data::ILocalizationController> _localization;
  Ref<engine::SceneObject> _staticCanvas;
  Owned<QuestLinesTestingInterface> _questLines;
  Owned<FTUE_State_Viewer> _stateViewer;
};

}  // namespace corvane::devtools
