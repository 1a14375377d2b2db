/*
 * Holds the state of one replay: the rounds, the position in them, the sequence being played and
 * the routine that moves it on. A caller sets the screen, loads and then plays. Unloading empties
 * the rounds, drops the screen and puts the position back to -1.
 */
#pragma once

#include <vector>

#include "core/core_fwd.h"
#include "core/lifecycle.h"
#include "core/routine.h"
#include "core/time_scale_hold.h"
#include "game/app/app_fwd.h"
#include "game/battle/flow/model/battle_data.h"
#include "game/battle/playback/attacks/action_sequence_data.h"
#include "game/battle/playback/i_battle_playback_controller.h"
#include "game/tutorial/tutorial_fwd.h"
#include "platform/platform_fwd.h"

namespace corvane::battle {

class IBattleResourceHandler;
struct BattleInterfaceData;

/// A service. One routine walks the record in game time, so the time scale is all that pause and speed need.
class BattlePlaybackController final : public Object, public IBattlePlaybackController, public IDisposable {
 public:
  BattlePlaybackController(SignalBus& signalBus, IBattleResourceHandler& resources, app::IAudioController& audio,
                           tutorial::IFTUEController& tutorial, Shared<platform::PlatformServices> platform);

  void Dispose() override;

  void SetScreen(Ref<IBattleScreen> screen) override { _screen = std::move(screen); }
  bool HasStatusCards() const override { return static_cast<bool>(_screen); }
  void LoadBattle() override;
  void SetHealthText() override;

  void Play(int round, int turn) override;
  void Pause() override;
  // A released hold never counts as paused, whatever its scale, so this is false when no battle
  // has set the time scale.
  bool IsPaused() const override { return _timeScale.IsHeld() && _timeScale.Scale() == 0; }
  void Resume() override;
  void Skip() override;
  void Abandon() override;

  int CurrentRound() const override { return _currentRound; }
  int CurrentTurn() const override { return _currentTurn; }
  bool HasStarted() const override { return _hasStarted; }
  float PlaybackSpeed() const override { return _playbackSpeed; }
  void SetPlaybackSpeed(float speed) override;
  void ResumeAt(float speed) override;

  Ref<GuardObject> GetFriendlyGuard(int index) const override;
  Ref<GuardObject> GetOpponentGuard(int index) const override;
  // The reference stays the same while its contents are replaced on each turn and emptied by the
  // unload, so copy what has to last longer.
  const ActionSequence& CurrentActions() const override { return _sequence; }
  // Not reset between battles; a count for one battle is the difference of two readings.
  int TurnsPlayed() const override { return _turnsPlayed; }
  void DisposeGuard(const Ref<GuardObject>& guard) override;

 private:
  /// Gives the side's full health.
  float PrepareSide(int team, const std::vector<UnitInfo>& units);
  void InitializeSide(int team, const std::vector<UnitInfo>& units) const;
  BattleInterfaceData SpeedsOf(int round) const;

  Routine Replay();
  Routine DelayBattleStart();
  Routine ReadRound();
  Routine PlayAttack();
  ActionSequenceData SequenceOf(const Turn& turn) const;
  void ApplyStatesBeforeAttack() const;
  void HandleSequenceWithoutAttack() const;
  Ref<GuardObject> GuardOf(const Action& action) const;

  Routine EndBattle();
  void UnloadBattle();

  SignalBus& _signalBus;
  IBattleResourceHandler& _resources;
  app::IAudioController& _audio;
  tutorial::IFTUEController& _tutorial;
  Shared<platform::PlatformServices> _platform;
  Ref<IBattleScreen> _screen;

  // A copy of the record's rounds, so the walk does not depend on the resource handler's data.
  std::vector<Round> _rounds;
  int _currentRound = -1;
  int _currentTurn = -1;
  int _turnsPlayed = 0;
  ActionSequenceData _sequence;
  // Has to stay declared after _platform: members are initialised in declaration order, and the
  // constructor reads this value through _platform.
  float _playbackSpeed;
  // True from the end of the opening wait until the unload, and so still false while the camera
  // blends.
  bool _hasStarted = false;
  RoutineGroup _routines;
  /// The replay's speed and pause, undone when the battle goes.
  TimeScaleHold _timeScale;
  RoutineHandle _replay;
};

}  // namespace corvane::battle
