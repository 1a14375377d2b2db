/*
 * Declares a view that BaseView drives through two private overrides, with private handlers for
 * the salary data, a failed request for the details, a claim and a message about an attack. Its
 * state is a set of injected services, references into the scene and the row objects.
 */
#pragma once

#include <vector>

#include "engine/engine_fwd.h"
#include "engine/scene/template.h"
#include "game/app/base_view.h"
#include "game/backend/script_messages.h"
#include "game/economy/model/salary.h"
#include "game/ui/molecules/reward_element.h"
#include "game/ui/ui_fwd.h"

namespace corvane::economy {

// Forward declarations are enough because the class holds these types through Ref.
class ISalaryController;
class SalaryRank;
class SalaryService;

/// The salary screen: the player's rank, the clips, what a claim pays, and the pay of every rank.
class SalaryView final : public app::BaseView {
 public:
  static void Describe(Fields<SalaryView>& f);

 private:
  void OnLoad(const app::ViewData& data) override;
  void OnDispose() override;

  void OnTableReceived();
  void OnDetailsReceived();
  void OnDetailsFailed();
  void OnClaimed();
  void OnPlayerAttacked(const backend::ScriptMessage& message);
  void Claim();
  bool CanClaim() const;

  void ShowClips(const PlayerSalaryDetails& details);
  void ShowRanks();

  // These first four members are the ones named in Services at the end of the class, so a service
  // added or renamed here must be changed there too. The alias has to stand below them, as it can
  // name only members that are already declared.
  Ref<ISalaryController> _salary;
  Ref<SalaryService> _service;
  Ref<backend::ICharacterController> _character;
  Ref<ui::RewardElement::Factory> _elements;

  Ref<ui::ArenaPositionLabel> _playerPositionLabel;
  /// Shown through its parent while a clip fills.
  Ref<ui::LabelTimer> _rewardTimerLabel;
  Ref<engine::Button> _collectButton;
  Ref<engine::SceneObject> _contentRewards;
  Ref<engine::SceneObject> _contentRanks;
  Ref<engine::SceneObject> _contentClips;
  Ref<ui::ContainerScreenAligner> _containerScreenAligner;
  engine::Template _rankRow;
  engine::Template _clipSlot;

  std::vector<Ref<SalaryRank>> _rows;

 public:
  using Services =
      engine::Injected<&SalaryView::_salary, &SalaryView::_service, &SalaryView::_character, &SalaryView::_elements>;
};

}  // namespace corvane::economy
