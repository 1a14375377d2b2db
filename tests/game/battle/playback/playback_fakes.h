/*
 * Stands in for the resource handler and the playback controller in tests that need neither real
 * loading nor a real replay. A test fills the public squads and rounds of FakeResources, and
 * afterwards reads the counters of either fake to see what was asked of it. Most other calls do
 * nothing or return an empty value.
 */
#pragma once

#include "game/battle/playback/guard_object.h"
#include "game/battle/playback/i_battle_playback_controller.h"
#include "game/battle/playback/i_battle_resource_handler.h"

namespace corvane::battle {

/// Hands out the guards and rounds that a test gives it.
struct FakeResources : Object, IBattleResourceHandler {
  Async<> LoadBattleAsync(Shared<BattleData>) override { return {}; }
  // Returned by reference, so a squad that the test changes later is seen by whoever asks again.
  const Squad& FriendlySquad() const override { return Friends; }
  const Squad& EnemySquad() const override { return Enemies; }
  Ref<GuardObject> GetGuardObject(int team, int unit) const override {
    const Squad& squad = team == 0 ? Friends : Enemies;
    // A team other than 0 or 1 selects Enemies above but is turned away here, and so is a unit
    // outside the squad. With two friends, team 0 and unit 2 give null.
    return (team == 0 || team == 1) && unit >= 0 && unit < std::ssize(squad) ? squad[unit] : nullptr;
  }
  const std::vector<Round>& GetRounds() const override { return Rounds; }
  Ref<Timeline_PlayableEvent> GetTimeline(EffectType, int, TimelineController&) override { return {}; }
  Async<Ref<GuardObject>> GetGuardObjectAsync(Shared<guards::Unit>, Ref<engine::SceneObject>) override { return {}; }
  void Dispose(const Ref<GuardObject>&) override {}
  void CacheGuards() override {}
  void DespawnEffects() override {}
  void UnloadBattle() override { ++Unloads; }
  void ReportUnloadedForAnalytics() override {}
  void GetGridInfo(int, Callback<void(Shared<GridInfo>)>) override {}

  Squad Friends;
  Squad Enemies;
  std::vector<Round> Rounds;
  int Unloads = 0;
};

/// Counts the replays that are started, and plays none.
struct FakePlayback final : Object, IBattlePlaybackController {
  void SetScreen(Ref<IBattleScreen>) override {}
  bool HasStatusCards() const override { return true; }
  void LoadBattle() override {}
  void SetHealthText() override {}
  void Play(int, int) override { ++Plays; }
  void Pause() override {}
  bool IsPaused() const override { return false; }
  void Resume() override {}
  void Skip() override {}
  void Abandon() override {}
  int CurrentRound() const override { return 0; }
  int CurrentTurn() const override { return 0; }
  // Nothing resets Plays, so this stays true from the first Play on.
  bool HasStarted() const override { return Plays > 0; }
  float PlaybackSpeed() const override { return 1; }
  void SetPlaybackSpeed(float) override {}
  void ResumeAt(float) override {}
  void DisposeGuard(const Ref<GuardObject>&) override { ++Disposed; }
  Ref<GuardObject> GetFriendlyGuard(int) const override { return {}; }
  Ref<GuardObject> GetOpponentGuard(int) const override { return {}; }
  // There is no sequence to return a reference to, so a caller that gets here fails loudly.
  const ActionSequence& CurrentActions() const override { throw std::logic_error("no turn is played"); }
  int TurnsPlayed() const override { return 0; }

  int Plays = 0;
  int Disposed = 0;
};

}  // namespace corvane::battle
