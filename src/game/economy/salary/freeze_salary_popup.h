#pragma once

#include "core/core_fwd.h"
#include "engine/engine_fwd.h"
#include "engine/scene/template.h"
#include "game/economy/salary/salary_signals.h"
#include "game/ui/molecules/reward_element.h"
#include "game/ui/popups/base_popup.h"
#include "game/ui/ui_fwd.h"

namespace corvane::economy {

class ISalaryController;
class SalaryService;

/// One option of the freeze popup: what a clip pays, for how long, and at what price.
class FreezeSalaryItem final : public engine::Component {
 public:
  static void Describe(Fields<FreezeSalaryItem>& f);
  /// Once.
  void Show(const Clipsegment& segment, const FreezeCost& option);

 private:
  void Buy();

  Ref<ISalaryController> _salary;
  Ref<SalaryService> _service;
  Ref<ui::RewardElement::Factory> _elements;
  Ref<engine::LocalizedText> _timeLengthLabel;
  Ref<engine::SceneObject> _rewardContent;
  Ref<ui::PurchaseButtonMolecule> _button;
  FreezeCost _option;

 public:
  using Services =
      engine::Injected<&FreezeSalaryItem::_salary, &FreezeSalaryItem::_service, &FreezeSalaryItem::_elements>;
};

/// The freeze options of a segment. It closes when one was bought.
class FreezeSalaryPopup final : public ui::BasePopup {
 public:
  using Signal = OpenSalaryFreezePopupSignal;

  static void Describe(Fields<FreezeSalaryPopup>& f);
  void Construct(SignalBus& bus);
  void Show(const Signal& signal);

 private:
  Ref<SalaryService> _service;
  Ref<engine::SceneObject> _container;
  engine::Template _option;

 public:
  using Services = engine::Injected<&FreezeSalaryPopup::_service>;
};

}  // namespace corvane::economy
