#pragma once

#include <map>
#include <vector>

#include "core/async.h"
#include "engine/engine_fwd.h"
#include "engine/render/sprite.h"
#include "game/app/base_view.h"
#include "game/backend/backend_fwd.h"
#include "game/battle/battle_fwd.h"
#include "game/challenges/model/position.h"
#include "game/data/data_fwd.h"
#include "game/guards/guards_fwd.h"
#include "game/ui/molecules/arena_position_label.h"
#include "game/ui/ui_fwd.h"

namespace corvane::challenges {

class ILeaderboardController;

/// The arena: the opponents that the backend offers, the player's own row, and for the chosen row its pilot and, on
/// the hangar's arena platform, its guard. From here the player attacks, refreshes the list and replays past battles.
class ArenaView final : public app::BaseView {
 public:
  static void Describe(Fields<ArenaView>& f);
  void Construct();

  void Initialize() override;
  /// Asks for the opponents again, unless that is under way.
  void Refresh();
  /// Attacks the chosen row's player.
  void BattleCurrent();

  Ref<ui::ArenaPositionLabel> Selected() const { return _opponentLabel; }
  const std::vector<Ref<ui::ArenaPositionLabel>>& Rows() const { return _arenaPositionLabels; }

 private:
  void OnLoad(const app::ViewData& data) override;
  void OnDispose() override;

  void RequestOpponents();
  void OnGetOpponentsCallbackReceived(const std::vector<Position>& positions, bool isCache);
  void OnGetOpponentsFailed();
  void PopulatePlayerLabel(bool useCharacterController);
  Async<> PopulateList(bool isCache);
  /// The guard that the platform first shows for the list.
  int FirstGuardShown(const std::vector<int>& guards, const Ref<ui::ArenaPositionLabel>& candidate,
                      const std::vector<int>& pilots);
  /// A row without a name shows no guard of its own.
  static bool ShowsGuardOf(const Position& position);
  void OnPositionSelected(Ref<ui::ArenaPositionLabel> row);
  Async<> SpawnPositionGuardAndPilot(Position position);
  Async<> SetPilotImage(int pilotId);
  Async<bool> LoadPilots(std::vector<int> ids);
  void ClearPilotImage();
  void CleanupAnimation();
  void DestroyRows();

  Ref<ILeaderboardController> _leaderboardController;
  Ref<battle::IBattleController> _battleController;
  Ref<backend::ICharacterController> _characterController;
  Ref<ui::ArenaPositionLabel::Factory> _positionFactory;
  Ref<data::UiAssetService> _uiAssetService;
  Ref<guards::IArenaHangar> _hangarController;

  /// The last opponents, by rising rank.
  std::vector<Position> _positions;
  int _pilotId = -1;
  int _guardId = -1;
  /// Of this visit; a pilot without a picture maps to an empty sprite.
  std::map<int, engine::Sprite> _pilots;
  bool _loadingPilots = false;
  bool _isRefreshing = false;

  Ref<engine::SceneObject> _platform;
  Ref<ui::ArenaPositionLabel> _playerLabel;
  Ref<ui::ArenaPositionLabel> _opponentLabel;
  Ref<engine::SceneObject> _battleButton;
  Ref<engine::SceneObject> _positionsContainer;
  Ref<engine::SceneObject> _emptyList;
  Ref<battle::IBattleSummaryPopup> _battleSummaryPopup;
  Ref<engine::Image> _pilotImage;
  Ref<engine::SceneObject> _guardContainer;
  Ref<ui::UIAnimationSequencer> _uiAnimationSequencer;
  std::vector<Ref<ui::ArenaPositionLabel>> _arenaPositionLabels;

 public:
  using Services =
      engine::Injected<&ArenaView::_leaderboardController, &ArenaView::_battleController,
                       &ArenaView::_characterController, &ArenaView::_positionFactory, &ArenaView::_uiAssetService>;
};

}  // namespace corvane::challenges
