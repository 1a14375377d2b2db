/*
 * Lets a developer try single services by hand from scene components, whose fields and operations
 * are declared in their Describe methods. The dismantling preview takes typed counts through
 * GetItems and DismantlingTestList to the dismantling service, and spreads the result over sliders
 * and labels. Two components fill a text when they are enabled, one with the localization sheet's
 * name and one with a catalogue item. The others start a small asynchronous example through a flag
 * that Update polls, or pause and play a timeline.
 */
#include "game/devtools/testing_components.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "core/log.h"
#include "core/waits.h"
#include "engine/animation/timeline.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/label.h"
#include "engine/text/localized_text.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "game/crafting/dismantling_service.h"
#include "game/data/localization/i_localization_controller.h"
#include "game/data/localization/localization_extension.h"
#include "game/items/i_game_item_service.h"

namespace corvane::devtools {
namespace {

// The order is part of the panel's layout: the position here, times four, is where a category's
// count fields begin. Four categories of four star ratings fill the 16 counts exactly, so a change
// here must go with the array size and the fields in the scene.
constexpr std::array DismantledCategories{items::ItemCategory::Weapon, items::ItemCategory::Armour,
                                          items::ItemCategory::Core, items::ItemCategory::Sensor};
constexpr int DismantledStars = 4;

// Accepts a text only if the number reaches its very end: "12" gives 12, while "12x", " 12", "+5",
// an empty text and a number too large for int give nothing. A minus sign is read, so "-3" gives
// -3.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string LocalTime() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  return fmt::format("{:%H:%M:%S}", fmt::localtime(now));
}

Async<int> SleepTask(int answer) {
  co_await Delay(0.1);
  co_return answer;
}

// Drops the result, because WhenAny is given a list of Async<>. The caller keeps its own handle to
// the task and reads the answer from there.
Async<> Ended(Async<int> task) {
  co_await task;
}

/// Marks a test scene whose objects serve a source's look.
class SourceDebug final : public engine::Component {
 public:
  static void Describe(Fields<SourceDebug>&) {}
};

/// Marks a scene that shows artists how to use it.
class HowToUseArtTestScene final : public engine::Component {
 public:
  static void Describe(Fields<HowToUseArtTestScene>&) {}
};

/// The testing panel's root, which its close button removes.
class TestingPanel final : public engine::Component {
 public:
  static void Describe(Fields<TestingPanel>& f) {
    f.Operation("Close", [](TestingPanel& panel) { panel.Node().Destroy(); });
  }
};

}  // namespace

CORVANE_COMPONENT(TestingPanel);
CORVANE_COMPONENT(Dismantle_Testing_Interface);
CORVANE_COMPONENT(ShowLocalization);
CORVANE_COMPONENT(TestItem);
CORVANE_COMPONENT(ExceptionExamples);
CORVANE_COMPONENT(ExternalRefTestClass);
CORVANE_COMPONENT(MasterTimeline_TestingMethods);
CORVANE_COMPONENT(SourceDebug);
CORVANE_COMPONENT(HowToUseArtTestScene);

std::vector<items::ItemData> DismantlingTestList(const std::array<std::string, 16>& counts,
                                                 const std::vector<items::GSItem>& catalogue) {
  std::vector<items::ItemData> list;
  for (std::size_t category = 0; category < DismantledCategories.size(); ++category) {
    for (int stars = 1; stars <= DismantledStars; ++stars) {
      // Stars count from 1 and fields from 0, hence the minus one: cores (category 2) of 3 stars
      // read field 2 * 4 + 3 - 1 = 10.
      const std::optional<int> count = WholeNumber(counts[category * DismantledStars + stars - 1]);
      if (!count) continue;
      // Where several items share category and stars, the first in catalogue order stands for them
      // all.
      const auto item = std::ranges::find_if(catalogue, [&](const items::GSItem& entry) {
        return entry.Category() == DismantledCategories[category] && entry.StarRating == stars;
      });
      // A match without an id drops the pair; the search does not go on to a later match.
      if (item == catalogue.end() || !item->ItemID) continue;
      // A typed 0 is a whole number too and still adds an entry, unlike an empty field.
      list.push_back({.Id = item->ItemID, .Count = count, .GameItemData = *item});
    }
  }
  return list;
}

// Each round waits for one task and removes it, so a count of 3 logs 3, 2 and then 1 waiting
// tasks. A count of zero or less logs nothing.
Async<> RunTaskExample(int count) {
  std::vector<Async<int>> tasks;
  for (int task = 1; task <= count; ++task) tasks.push_back(SleepTask(task));
  while (!tasks.empty()) {
    Log::Info("{} waiting for {} tasks...", LocalTime(), tasks.size());
    // Built anew each round, since the last list was moved into WhenAny and the erase below shifts
    // the positions. Both lists must keep the same order, as the index WhenAny returns is used on
    // `tasks`.
    std::vector<Async<>> ends;
    ends.reserve(tasks.size());
    for (const Async<int>& task : tasks) ends.push_back(Ended(task));
    const std::size_t first = co_await WhenAny(std::move(ends));
    // The answer has to be read before the erase, after which `first` names another task or none.
    Log::Info("{} Sleep task {} done", LocalTime(), tasks[first].Result());
    tasks.erase(tasks.begin() + static_cast<std::ptrdiff_t>(first));
  }
}

void Dismantle_Testing_Interface::Describe(Fields<Dismantle_Testing_Interface>& f) {
  f("counts", &Dismantle_Testing_Interface::_counts).Required();
  f("materialSliders", &Dismantle_Testing_Interface::_materialSliders).Required();
  f("materialTexts", &Dismantle_Testing_Interface::_materialTexts).Required();
  f("resourceSliders", &Dismantle_Testing_Interface::_resourceSliders).Required();
  f("resourceTexts", &Dismantle_Testing_Interface::_resourceTexts).Required();
  f("cost", &Dismantle_Testing_Interface::_cost).Required();
  f.Operation("Calculate", &Dismantle_Testing_Interface::Calculate);
}

std::vector<items::ItemData> Dismantle_Testing_Interface::GetItems() const {
  std::array<std::string, 16> counts;
  // With fewer than 16 fields the remaining counts stay empty and add no items; fields beyond the
  // sixteenth are not read.
  for (std::size_t field = 0; field < counts.size() && field < _counts.size(); ++field) {
    counts[field] = _counts[field]->Text();
  }
  return DismantlingTestList(counts, _catalogue->GameItems());
}

void Dismantle_Testing_Interface::Calculate() {
  const crafting::ResultsPreviewCalculation result = _dismantling->CalculateRewards(GetItems());
  // Slider and label of one position show the same fill, in the order of the lists passed below. A
  // scene may wire fewer than four of either, and the rest is skipped.
  const auto show = [](const std::vector<Ref<engine::Slider>>& sliders, const std::vector<Ref<engine::Label>>& texts,
                       const std::array<float, 4>& fills) {
    for (std::size_t fill = 0; fill < fills.size(); ++fill) {
      if (fill < sliders.size()) sliders[fill]->SetValue(fills[fill]);
      if (fill < texts.size()) texts[fill]->SetText(fmt::format("{}", fills[fill]));
    }
  };
  show(_materialSliders, _materialTexts,
       {result.WeaponMaterialsFill, result.ArmorMaterialsFill, result.CoreMaterialsFill, result.SensorMaterialsFill});
  show(_resourceSliders, _resourceTexts,
       {result.MetalResourcesFill, result.CarbonResourcesFill, result.NanoResourcesFill, result.FuelResourcesFill});
  _cost->SetText(fmt::format("{}", result.Cost));
}

void ShowLocalization::Describe(Fields<ShowLocalization>& f) {
  f("label", &ShowLocalization::_label).Required();
}

// The name is read on enabling only, so a sheet changed while this is enabled shows after the next
// enabling.
void ShowLocalization::OnEnable() {
  _label->SetText(fmt::format("Localization: {}", _localization->CurrentSheetName()));
}

void TestItem::Describe(Fields<TestItem>& f) {
  f("localizedText", &TestItem::_text).Required();
  f("itemId", &TestItem::_itemId);
  f("count", &TestItem::_count);
}

void TestItem::OnEnable() {
  data::BindCount(*_text, _count);
  data::BindGSItem(*_text, _catalogue->GetItem(_itemId), false);
}

void ExceptionExamples::Describe(Fields<ExceptionExamples>& f) {
  f("apply", &ExceptionExamples::apply);
  // Only raises the flag; the next Update starts the example.
  f.Operation("Apply", [](ExceptionExamples& examples) { examples.apply = true; });
}

void ExceptionExamples::Update() {
  if (!apply) return;
  // Cleared before the start, so that one setting gives one run. Setting it again during a run
  // starts a second one beside it, as Update does not wait for the end.
  apply = false;
  RunTaskExample(5).Forget();
}

void ExternalRefTestClass::Describe(Fields<ExternalRefTestClass>& f) {
  f("someValue", &ExternalRefTestClass::someValue);
}

void MasterTimeline_TestingMethods::Describe(Fields<MasterTimeline_TestingMethods>& f) {
  f("masterTimeline", &MasterTimeline_TestingMethods::_masterTimeline).Required();
  f("externalRef", &MasterTimeline_TestingMethods::_externalRef).Required();
  f.Operation("PauseMasterTimeline", &MasterTimeline_TestingMethods::PauseMasterTimeline);
  f.Operation("StartMasterTimeline", &MasterTimeline_TestingMethods::StartMasterTimeline);
  f.Operation("TestEnableGO", &MasterTimeline_TestingMethods::TestEnableGO);
  f.Operation("MethodWithVar", &MasterTimeline_TestingMethods::MethodWithVar);
}

void MasterTimeline_TestingMethods::PauseMasterTimeline() {
  _masterTimeline->Pause();
  Log::Info("PauseMasterTimeline");
}

// Hides the object this component sits on before playing. Pausing does not bring it back;
// TestEnableGO with true does.
void MasterTimeline_TestingMethods::StartMasterTimeline() {
  Node().SetActive(false);
  _masterTimeline->Play();
  Log::Info("StartMasterTimeline");
}

void MasterTimeline_TestingMethods::MethodWithVar(int value) {
  Log::Info("ExternalRefTestClass someValue:{}", _externalRef->someValue);
  Log::Info("MethodWithVar{}", value);
}

}  // namespace corvane::devtools
