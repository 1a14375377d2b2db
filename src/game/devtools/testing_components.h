// Components of the testing panel that drive one service by hand, and the hooks of a timeline's test markers.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/async.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/data/data_fwd.h"
#include "game/items/items_fwd.h"
#include "game/items/model/item_data.h"

namespace corvane::crafting {
class DismantlingService;
}

namespace corvane::devtools {

/// What the dismantling test previews: for weapons, armour, cores and sensors of 1 to 4 stars in that order, the first
/// catalogue item of each with the count typed for it. A count that is not a whole number, or a pair without an item,
/// adds nothing.
std::vector<items::ItemData> DismantlingTestList(const std::array<std::string, 16>& counts,
                                                 const std::vector<items::GSItem>& catalogue);

/// Waits for the first of `count` tasks of 100 ms each until all are done, and logs each wait and each end.
Async<> RunTaskExample(int count);

/// Previews what dismantling the typed counts of items would give.
class Dismantle_Testing_Interface final : public engine::Component {
 public:
  static void Describe(Fields<Dismantle_Testing_Interface>& f);

  std::vector<items::ItemData> GetItems() const;
  void Calculate();

 private:
  Ref<crafting::DismantlingService> _dismantling;
  Ref<items::IGameItemService> _catalogue;
  std::vector<Ref<engine::InputField>> _counts;
  std::vector<Ref<engine::Slider>> _materialSliders;
  std::vector<Ref<engine::Label>> _materialTexts;
  std::vector<Ref<engine::Slider>> _resourceSliders;
  std::vector<Ref<engine::Label>> _resourceTexts;
  Ref<engine::Label> _cost;

 public:
  using Services =
      engine::Injected<&Dismantle_Testing_Interface::_dismantling, &Dismantle_Testing_Interface::_catalogue>;
};

/// Names the localization sheet in use.
class ShowLocalization final : public engine::Component {
 public:
  static void Describe(Fields<ShowLocalization>& f);

 private:
  void OnEnable() override;

  Ref<engine::Label> _label;
  Ref<data::ILocalizationController> _localization;

 public:
  using Services = engine::Injected<&ShowLocalization::_localization>;
};

/// Binds a catalogue item and a count into its localized text.
class TestItem final : public engine::Component {
 public:
  static void Describe(Fields<TestItem>& f);

 private:
  void OnEnable() override;

  Ref<items::IGameItemService> _catalogue;
  Ref<engine::LocalizedText> _text;
  int _itemId = 0;
  int _count = 1;

 public:
  using Services = engine::Injected<&TestItem::_catalogue>;
};

/// Runs the task example once each time `apply` is set.
class ExceptionExamples final : public engine::Component {
 public:
  static void Describe(Fields<ExceptionExamples>& f);

  bool apply = false;

 private:
  void Update() override;
};

/// A value for a timeline marker to read.
class ExternalRefTestClass final : public engine::Component {
 public:
  static void Describe(Fields<ExternalRefTestClass>& f);

  int someValue = 0;
};

/// What timeline markers and buttons call to try the master timeline.
class MasterTimeline_TestingMethods final : public engine::Component {
 public:
  static void Describe(Fields<MasterTimeline_TestingMethods>& f);

  void PauseMasterTimeline();
  void StartMasterTimeline();
  void TestEnableGO(bool enabled) { Node().SetActive(enabled); }
  void MethodWithVar(int value);

 private:
  Ref<engine::Timeline> _masterTimeline;
  Ref<ExternalRefTestClass> _externalRef;
};

}  // namespace corvane::devtools
