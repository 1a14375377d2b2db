#pragma once

#include <array>
#include <vector>

#include "engine/engine_fwd.h"
#include "engine/scene/template.h"
#include "game/app/app_fwd.h"
#include "game/app/base_view.h"
#include "game/battle/playback/battle_signals.h"
#include "game/battle/playback/i_battle_screen.h"
#include "game/guards/guards_fwd.h"
#include "game/tutorial/tutorial_fwd.h"
#include "game/ui/ui_fwd.h"

namespace corvane::battle {

class BattleGuardClickReceiver;
class FormationInitiativePanel;
class FormationUnitInformationPanel;
class IBattlePlaybackController;
class SquadTotalsPanel;
class UnitStatusCard;

/// The screen on which a record is replayed; it is opened with a `Shared<BattleData>`. It holds the status cards and
/// the controls, and lets the player inspect a guard. The replay itself is the driver's.
class BattleView final : public app::BaseView, public IBattleScreen {
 public:
  /// What the screen has for each of the two squads.
  struct Side {
    static void Describe(Fields<Side>& f);

    Ref<SquadTotalsPanel> Totals;
    Ref<FormationUnitInformationPanel> Information;
    engine::Template CardTemplate;

    std::vector<Ref<UnitStatusCard>> Cards;
    Ref<BattleGuardClickReceiver> Selected;
  };

  static void Describe(Fields<BattleView>& f);
  void Construct();

  bool HasArrived() const override { return _hasArrived; }
  Ref<IUnitStatusCard> StatusCardOf(int teamIndex, int unitIndex) const override;
  void SetupTurnPanel(const std::vector<Ref<GuardObject>>& playerGuards,
                      const std::vector<Ref<GuardObject>>& opponentGuards, const std::vector<Round>& rounds) override;
  void ShiftTurnPanel() override;
  void SetSpeed(float speed) override;
  void AllowSkip(bool allow) override;
  void SetHealthBarVisibility() override;

 private:
  void OnLoad(const app::ViewData& data) override;
  void OnDispose() override;
  void Update() override;

  void OnViewRequested(const app::ChangeViewSignal& request);
  /// At the end of the replay: the screen stays, empty, behind the outcome.
  void Close();
  void SetupUnitStatusCards(Side& side, const guards::Squad& squad);
  void UpdateInterface(const BattleInterfaceData& data);

  void Pause();
  void Play();
  void Skip();
  void OnInterrupted();
  void OnBackKey();
  void HidePauseMenu();
  void ShowControls(float speed) const;

  void HandleOnClicked(glm::vec2 point);
  bool TutorialAwaitsInspection() const;
  void ShowWholeField(bool show);
  void Select(Side& side, BattleGuardClickReceiver& receiver);
  void Unselect(Side& side);
  void HideUnitInformationPanels();
  void OnGuardDestroyed(const GuardDestroyedSignal& signal);

  std::array<Side*, 2> Sides() { return {&_player, &_enemy}; }

  Side _player;
  Side _enemy;
  Ref<engine::SceneObject> _interface;
  Ref<engine::SceneObject> _cards;
  Ref<engine::SceneObject> _pausePanel;
  Ref<FormationInitiativePanel> _turnPanel;
  Ref<engine::Label> _round;
  Ref<engine::Button> _pauseButton;
  Ref<engine::Button> _playButton;
  Ref<engine::Button> _skipButton;
  /// One for each speed, from the slowest; only that of the current speed shows.
  std::vector<Ref<engine::Button>> _speedButtons;

  Ref<IBattlePlaybackController> _playback;
  Ref<app::IAudioController> _audio;
  Ref<tutorial::IFTUEController> _tutorial;
  Ref<ui::HandheldActivityController> _blocker;

  bool _hasArrived = false;
  /// The view of the whole field is held over an attack's shot.
  bool _showsWholeField = false;
  int _viewPriority = 0;
  /// A replay is on the screen.
  bool _isActive = false;
  /// The pause menu is open, or opens as soon as the replay has started.
  bool _isPaused = false;

 public:
  using Services =
      engine::Injected<&BattleView::_playback, &BattleView::_audio, &BattleView::_tutorial, &BattleView::_blocker>;
};

}  // namespace corvane::battle
