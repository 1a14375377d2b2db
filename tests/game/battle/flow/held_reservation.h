/*
 * Stands in for the battle controller in tests. The reservation given to SetBattleReservationData
 * comes back from BattleReservationData, while ConfirmBattle and QuickBattle do no more than count
 * their calls. The other members do nothing or give an empty answer, so no battle gets loaded
 * through it.
 */
#pragma once

#include "game/battle/flow/i_battle_controller.h"

namespace corvane::test {

/// Keeps the reservation that it is handed; a challenge's start needs nothing else of the battle controller.
struct HeldReservation final : Object, battle::IBattleController {
  bool IsReplayBattle() const override { return false; }
  Shared<battle::ReservationData> BattleReservationData() const override { return Reservation; }
  Shared<battle::ChallengeData> ChallengeData() const override { return nullptr; }
  Shared<battle::BattleData> BattleData() const override { return nullptr; }
  void SetBattleReservationData(Shared<battle::ReservationData> reservation) override {
    Reservation = std::move(reservation);
  }
  bool ChallengePlayer(Shared<battle::ChallengeData>) override { return false; }
  void ChallengePibs(Shared<battle::ChallengeData>) override {}
  // Comes back already completed and leaves the grid as it was, so no defenders are placed.
  Async<battle::OpponentPreview> PopulateDefenderGrid(Ref<battle::FormationGrid>, std::string) override {
    return Async<battle::OpponentPreview>::Completed();
  }
  // The callback is dropped uncalled: whatever the caller would do on the answer never runs, and a
  // test reads Confirms instead.
  void ConfirmBattle(Callback<void(bool)>) override { ++Confirms; }
  void QuickBattle() override { ++QuickBattles; }
  void CancelBattle() override {}
  void UnloadBattle() override {}
  void Replay() override {}
  void LoadBattleData() override {}
  void LoadBattle(const battle::BattleSummary&, Callback<void()>) override {}
  void LoadBattleByReservationId(const std::string&) override {}
  void OnGetBattleResponseReceived(Shared<battle::GetBattleResponse>) override {}
  void LoadTutorialBattle(Shared<guards::Squad>, const std::string&) override {}
  void StartDebugBattle(const std::string&) override {}
  void CacheGuards() override {}

  // Null until a reservation is set, and a later one replaces it.
  Shared<battle::ReservationData> Reservation;
  int Confirms = 0;
  int QuickBattles = 0;
};

}  // namespace corvane::test
