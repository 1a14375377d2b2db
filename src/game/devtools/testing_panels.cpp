/*
 * Puts developer actions for quests, items, localization and the tutorial behind buttons of the
 * debug panel. TestingPanels owns the helpers and sends their buttons in one signal from
 * Initialize; the work itself happens when a button is clicked. The state viewer listens to the
 * tutorial from its construction on, so its record can be printed later without a panel being
 * open. The tutorial test panel is a separate component that subscribes when it awakes and
 * unsubscribes when it is destroyed.
 */
#include "game/devtools/testing_panels.h"

#include <fmt/format.h>

#include "core/enum_names.h"
#include "core/json.h"
#include "core/log.h"
#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "game/data/localization/i_localization_controller.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/devtools/debug_panel.h"
#include "game/items/model/item_collections.h"
#include "game/quests/service/i_quest_service.h"
#include "game/tutorial/i_ftue_controller.h"

namespace corvane::devtools {
namespace {

constexpr Logger TestingLog("Testing: ");

}  // namespace

CORVANE_COMPONENT(TutorialTestPanel);

// A service that is not initialized yet is initialized instead, with no separate request for the
// lines on that path.
Async<> QuestLinesTestingInterface::Refresh() {
  if (_quests->IsInitialized()) {
    co_await _quests->GetQuestLinesAsync(false);
  } else {
    co_await _quests->InitializeAsync();
  }
}

// The change is awaited first, so that the lines are requested only after it has finished. If it
// throws, there is no refresh.
Async<> QuestLinesTestingInterface::SetDifficulty(quests::Difficulty difficulty) {
  co_await _quests->ChangeDifficulty(difficulty);
  co_await Refresh();
}

// Items of other categories are left out, and without any material the list is empty. Level and
// amount are fixed: a material with id 7 gives id 7, level 1, amount 1000, and one without an id
// is written with id 0.
std::string GenerateItemsJson::Generate(data::ICloudSyncController& sync) {
  JsonArray items;
  for (const auto& item : sync.QueryAll<items::GameItemsCollection>()) {
    if (item->Category() != items::ItemCategory::Materials) continue;
    items.push_back(JsonObject{{"id", item->ItemID.value_or(0)}, {"level", 1}, {"amount", 1000}});
  }
  return WriteJson(items);
}

FTUE_State_Viewer::FTUE_State_Viewer(tutorial::IFTUEController& ftue, SignalBus& bus) {
  ftue.OnTutorialCompleted += {this, [this] { _complete = true; }};
  ftue.OnChangedTutorialStep += {this, [this](tutorial::ETutorialState state) { _state = state; }};
  bus.Subscribe(this, &FTUE_State_Viewer::OnHook);
  // Events tell only of changes, so the starting value is asked for. It means "not in progress",
  // which does not by itself prove that the tutorial was played to its end. The step has no such
  // query here and stays None until the first change.
  _complete = !ftue.TutorialIsInProgress();
}

void FTUE_State_Viewer::OnHook(const tutorial::TutorialSignal& signal) {
  // An empty trigger leaves both the last hook and the list as they were. Repeated hooks are kept,
  // each as its own entry.
  if (signal.Trigger == tutorial::TutorialHooks::Empty) return;
  _hookRecieved = signal.Trigger;
  _hooksRecieved.insert(_hooksRecieved.begin(), signal.Trigger);
}

void TutorialTestPanel::Describe(Fields<TutorialTestPanel>& f) {
  f("inProgress", &TutorialTestPanel::_inProgress).Required();
  f("lastSignal", &TutorialTestPanel::_lastSignal).Required();
  f.Operation("Skip", &TutorialTestPanel::Skip);
  f.Operation("Close", &TutorialTestPanel::Close);
}

void TutorialTestPanel::Awake() {
  _ftue->OnChangedTutorialStep += {this, [this](tutorial::ETutorialState) { OnStepChanged(); }};
  _bus->Subscribe(this, &TutorialTestPanel::OnHook);
  // Fills the label at once, since the subscription above reports later changes only. The last
  // signal has no starting value and keeps the scene's text until one arrives.
  OnStepChanged();
}

// Both subscriptions call into this panel, so they must go before it does; otherwise the next step
// or signal would reach a destroyed object.
void TutorialTestPanel::OnDestroy() {
  _ftue->OnChangedTutorialStep.RemoveAll(*this);
  _bus->UnsubscribeAll(*this);
}

void TutorialTestPanel::OnStepChanged() {
  _inProgress->SetText(fmt::format("Tutorial in progress: {}", _ftue->TutorialIsInProgress() ? "True" : "False"));
}

void TutorialTestPanel::OnHook(const tutorial::TutorialSignal& signal) {
  _lastSignal->SetText(EnumName(signal.Trigger));
}

// Goes over the same bus the panel listens on, so the skip also appears as its last signal and in
// the state viewer's list.
void TutorialTestPanel::Skip() {
  _bus->Fire(tutorial::TutorialSignal{tutorial::TutorialHooks::Skip, false});
}

TestingPanels::TestingPanels(Ref<engine::SceneObject> staticCanvas, SignalBus& bus, Ref<quests::IQuestService> quests,
                             Ref<tutorial::IFTUEController> ftue, Ref<data::ICloudSyncController> sync,
                             Ref<data::ILocalizationController> localization)
    : _bus(bus),
      _sync(std::move(sync)),
      _localization(std::move(localization)),
      _staticCanvas(std::move(staticCanvas)),
      _questLines(MakeOwned<QuestLinesTestingInterface>(std::move(quests))),
      _stateViewer(MakeOwned<FTUE_State_Viewer>(*ftue, bus)) {}

void TestingPanels::Initialize() {
  // The quest buttons bind to the owned helper, the others to this object, so each callback names
  // the object whose method it runs.
  QuestLinesTestingInterface& questLines = *_questLines;
  const auto entry = [](const char* group, const char* text, const char* description, Callback<void()> onClick) {
    return DebugRequest{.group = group, .text = text, .description = description, .onClick = std::move(onClick)};
  };
  _bus.Fire(DebugPanel::Signal{{
      entry(DebugPanel::Testing, "Easy", "Quest difficulty", {&questLines, &QuestLinesTestingInterface::SetEasy}),
      entry(DebugPanel::Testing, "Medium", "Quest difficulty: veteran",
            {&questLines, &QuestLinesTestingInterface::SetMedium}),
      entry(DebugPanel::Testing, "Hard", "Quest difficulty: elite",
            {&questLines, &QuestLinesTestingInterface::SetHard}),
      entry(DebugPanel::Testing, "Write to console", "Materials as JSON",
            {this, [this] { TestingLog.Info("{}", GenerateItemsJson::Generate(*_sync)); }}),
      entry(DebugPanel::Testing, "Open", "Testing panel",
            {this, [this] { engine::Instantiate("devtools/testing_panel", _staticCanvas); }}),
      entry(DebugPanel::Info, "Write to console", "Localization sheet",
            {this, [this] { TestingLog.Info("Localization: {}", _localization->CurrentSheetName()); }}),
      entry(DebugPanel::Tutorial, "Open", "Tutorial test panel",
            {this, [this] { engine::Instantiate("devtools/tutorial_test_panel", _staticCanvas); }}),
      entry(DebugPanel::Tutorial, "Write to console", "Tutorial state", {this, &TestingPanels::PrintTutorialState}),
  }});
}

// Each hook brings its own leading blank, so none at all ends the line with "hooks:" and two skips
// give "hooks: Skip Skip". The newest comes first, as in the viewer's list.
void TestingPanels::PrintTutorialState() const {
  std::string hooks;
  for (const tutorial::TutorialHooks hook : _stateViewer->Hooks()) hooks += fmt::format(" {}", EnumName(hook));
  TestingLog.Info("tutorial at {}, complete: {}, hooks:{}", EnumName(_stateViewer->State()), _stateViewer->Complete(),
                  hooks);
}

}  // namespace corvane::devtools
