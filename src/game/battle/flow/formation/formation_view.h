#pragma once

#include <optional>

#include "engine/engine_fwd.h"
#include "game/app/app_fwd.h"
#include "game/app/base_view.h"
#include "game/battle/flow/formation/formation_pointer.h"
#include "game/battle/flow/formation/i_formation_start.h"
#include "game/battle/flow/i_battle_controller.h"
#include "game/guards/guards_fwd.h"
#include "game/items/items_fwd.h"
#include "game/ui/ui_fwd.h"

namespace corvane::battle {

class FormationInitiativePanel;
class FormationSelection;
class FormationTutorial;
class IFormationController;

enum class FormationViewMode { Overview, Placement };

struct FormationViewModeChangedSignal {
  FormationViewMode Mode = FormationViewMode::Placement;
};

/// The screen on which the squad is placed, within the battlefield that the battle will use. Its data is a
/// `FormationKind`. This file holds its loading and its controls; formation_view_leaving.cpp the ways out.
class FormationView final : public app::BaseView, public IFormationStart {
 public:
  static void Describe(Fields<FormationView>& f);
  void Construct();

  bool WaitForVerification() const override;

  /// These two are what a battle start does to the screen; the tutorial's own button calls them.
  void MovePlayerGuardsToTiles() override;
  void FadeOutFormationUI(Callback<void()> onFaded = {}) override;
  const Shared<guards::Squad>& CurrentSquad() const { return _currentSquad; }

 private:
  void OnLoad(const app::ViewData& data) override;
  void OnDispose() override;
  void ShowVerification(Callback<void(bool)> changeState) override;
  void Update() override;

  Async<> Build();
  Async<bool> FillSidePanel();
  void FinishLoading();
  void OnSquadChanged(Shared<guards::Squad> squad);
  void OnPlacementChanged();
  void OnClicked(const FormationPointer::Hits& hits);
  /// Input waits while the details popup is over the screen, and once the tutorial's squad is complete.
  void HoldInput();
  void ShowRequirements();
  bool CheckChallengeRequirements() const;
  void ShowHeaderStep();
  void PlayMusic(int id);

  void ActivateMode(FormationViewMode mode);
  void ToggleOverview();
  void MoveOverview(int direction);
  void SwipeLeft();
  Routine SwingToOpponent();

  Async<> OnBattleButtonClick();
  Async<> SubmitBattleSquadForSimulation();
  void FadeInFormationUI();
  void HandleDebugButtons();
  void SetSimButtonState(bool interactable);
  void SetDefensiveSquad();
  void StepBack(bool force);
  void AskToSave(Callback<void(bool)> changeState);
  void AskToRetreat(Callback<void(bool)> changeState);
  bool HasReservation() const;

  Ref<guards::ISquadController> _squads;
  Ref<IBattleController> _battles;
  Ref<items::IGameItemService> _catalogue;
  Ref<app::IAudioController> _audio;
  Ref<app::IAnalyticsController> _analytics;
  Ref<IFormationController> _formation;
  Ref<app::IViewController> _views;

  Ref<FormationSidePanel> _sidePanel;
  Ref<FormationInitiativePanel> _initiative;
  Ref<FormationPointer> _pointer;
  Ref<FormationSelection> _selection;
  Ref<FormationTutorial> _tutorial;
  Ref<ui::KelmarButton> _battleButton;
  /// Quick battle: it goes straight to the outcome. The build removes it, so it exists only until then.
  Ref<ui::KelmarButton> _simButton;
  // The battle button's look: on while a squad that meets the rules stands on the grid.
  Ref<ui::ToggleFont> _battleButtonToggleFont;
  Ref<ui::ToggleGraphic> _battleButtonToggleGraphic;
  Ref<ui::ToggleColor> _battleButtonIconToggleColor;
  Ref<ui::KelmarButton> _saveButton;
  Ref<ui::KelmarButton> _requirementsButton;
  Ref<engine::Label> _requirementLabel;
  /// What makes sense only with an opponent, and only in the overview.
  std::vector<Ref<engine::SceneObject>> _opponentControls;
  Ref<engine::SceneObject> _overviewControls;

  std::string _typeOfFormation;
  Shared<guards::Squad> _currentSquad;
  std::optional<guards::Squad::Battle> _enemySquad;
  Ref<FormationGrid> _grid;
  FormationViewMode _mode = FormationViewMode::Placement;
  RoutineHandle _swing;
  /// Renewed whenever the screen is loaded or left, which ends a build that is under way.
  CancellationSource _visit;
  bool _isOn = false;
  bool _isBattleInitiated = false;
  bool _allowChangeWithoutPopup = false;
  bool _blockDragMovementAnimation = false;
  bool _isPopupOver = false;
  bool _hasRequirements = false;
  bool _meetsReqs = true;
  std::optional<bool> _battleLook;

 public:
  using Services = engine::Injected<&FormationView::_squads, &FormationView::_battles, &FormationView::_catalogue,
                                    &FormationView::_audio, &FormationView::_analytics, &FormationView::_formation,
                                    &FormationView::_views>;
};

}  // namespace corvane::battle
