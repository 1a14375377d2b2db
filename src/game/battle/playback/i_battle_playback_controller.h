#pragma once

#include "core/event.h"
#include "game/battle/playback/i_battle_progress.h"

namespace corvane::battle {

class IBattleScreen;

/// Replays the record that the resource handler has loaded. It holds no rule of combat.
///
/// Before a turn's attack it adds the icons of applied states, shows kept and lifted states (99, 100), and applies a
/// burn that precedes the attack. Every other step of a turn with an attack is the attack event's to apply.
class IBattlePlaybackController : public IBattleProgress {
 public:
  /// The battle screen gives itself once it has made the status cards. The end of the battle forgets it.
  virtual void SetScreen(Ref<IBattleScreen> screen) = 0;
  virtual bool HasStatusCards() const = 0;
  /// Prepares guards, cards and totals.
  virtual void LoadBattle() = 0;
  virtual void SetHealthText() = 0;

  /// Starts the replay, once the camera has arrived.
  virtual void Play(int round, int turn) = 0;
  virtual void Pause() = 0;
  /// Whether the replay holds time still: the pause menu's, not a stop that another owner holds.
  virtual bool IsPaused() const = 0;
  /// At normal speed.
  virtual void Resume() = 0;
  /// Ends a replay that has started, at once.
  virtual void Skip() = 0;
  /// Unloads a battle whose screen is left before its end. It has no outcome.
  virtual void Abandon() = 0;

  /// Both are -1 while no battle is loaded.
  virtual int CurrentRound() const = 0;
  virtual int CurrentTurn() const = 0;
  virtual bool HasStarted() const = 0;
  /// The player's choice, which is kept on the device. Setting it does not change the time scale.
  virtual float PlaybackSpeed() const = 0;
  virtual void SetPlaybackSpeed(float speed) = 0;
  /// Keeps the choice and plays on at that speed. The controller alone changes the time scale during a battle, and
  /// sets it back when the battle is unloaded or the controller goes.
  virtual void ResumeAt(float speed) = 0;

  virtual void DisposeGuard(const Ref<GuardObject>& guard) = 0;

  /// A round's last turn has been shown, and the next round not yet begun. With the round's index.
  Event<int> OnRoundCompleted;
  /// A replay has ended and been unloaded.
  Event<> OnPlaybackCompleted;
};

}  // namespace corvane::battle
