/*
 * Runs the arena screen: a list of ranked opponents, with the chosen one's guard on the hangar's
 * platform and pilot portrait beside it. OnLoad asks for the opponents; the answer sorts them,
 * rebuilds the rows, prepares the platform and portraits, and only then selects a row. A selection
 * highlights the row, decides whether the battle button shows and swaps portrait and guard;
 * BattleCurrent challenges that row's player. OnDispose returns the hangar to its own state, and
 * _isRefreshing keeps Refresh from starting twice.
 */
#include "game/challenges/arena/arena_view.h"

#include <algorithm>

#include "core/scope_exit.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "game/app/scene_indices.h"
#include "game/backend/account/i_character_controller.h"
#include "game/battle/flow/i_battle_controller.h"
#include "game/battle/playback/summary/i_battle_summary_popup.h"
#include "game/challenges/arena/leaderboard_controller.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/guards/hangar/i_arena_hangar.h"
#include "game/tutorial/model/tutorial_signals.h"
#include "game/ui/animation/ui_animation_sequencer.h"
#include "game/ui/header/header_signals.h"

namespace corvane::challenges {

CORVANE_COMPONENT(ArenaView);

void ArenaView::Describe(Fields<ArenaView>& f) {
  using Self = ArenaView;
  f.Base<BaseView>();
  f("platform", &Self::_platform).Required();
  f("playerLabel", &Self::_playerLabel).Required();
  f("battleButton", &Self::_battleButton).Required();
  f("positionsContainer", &Self::_positionsContainer).Required();
  f("emptyList", &Self::_emptyList);
  f("battleSummaryPopup", &Self::_battleSummaryPopup).Required();
  f("pilotImage", &Self::_pilotImage).Required();
  f("guardContainer", &Self::_guardContainer).Required();
  f("uiAnimationSequencer", &Self::_uiAnimationSequencer).Required();
  f.Operation("Refresh", &Self::Refresh);
  f.Operation("BattleCurrent", &Self::BattleCurrent);
}

void ArenaView::Construct() {
  // Guard and portrait stay hidden until the opponents arrive and OnGetOpponentsCallbackReceived
  // turns them on.
  _guardContainer->SetActive(false);
  _pilotImage->Node().SetActive(false);
  _pilotId = -1;
}

void ArenaView::Initialize() {
  BaseView::Initialize();
  _platform->SetActive(false);
}

void ArenaView::OnLoad(const app::ViewData&) {
  _isRefreshing = false;
  // -1 matches no shown pilot, so the first selection of a visit sets the portrait anew.
  _pilotId = _guardId = -1;
  ClearPilotImage();
  if (_emptyList) _emptyList->SetActive(false);
  // The leaderboard's answer is still to come, so the label starts from the position kept with the
  // character.
  PopulatePlayerLabel(true);
  RequestOpponents();
  _battleSummaryPopup->GetSummaries();
  _battleButton->SetActive(false);
  _battleSummaryPopup->Close();
  _platform->SetActive(true);
  FadeIn();

  // Every leaving gives the hangar back its cells, so every visit takes them away again.
  const Ref<engine::Scene> hangar = engine::Scenes().Find(app::SceneIndex::Hangar);
  // Null when the hangar scene is not found; the list and portraits then work without a platform,
  // and later uses test for it.
  _hangarController = hangar ? hangar->FindComponent<guards::IArenaHangar>() : nullptr;
  if (_hangarController) _hangarController->SetToArenaState();

  Bus().Fire(ui::HeaderBackstepSignal{"Common/Arena", {this, [this] {
                                                         GoTo(app::States::Arena);
                                                         _battleSummaryPopup->Close();
                                                       }}});
}

void ArenaView::OnDispose() {
  // The row animations are stopped before the rows they move are destroyed.
  CleanupAnimation();
  DestroyRows();
  if (_hangarController) {
    _hangarController->SetToHangarState();
    if (const auto platform = _hangarController->ArenaPlatform()) platform->Disable();
  }
  _isRefreshing = false;
  _opponentLabel.Reset();
  _guardId = -1;
  _pilots.clear();
  ClearPilotImage();
  _platform->SetActive(false);
}

// A second press is ignored until PopulateList has finished or the request has failed, since both
// clear the flag.
void ArenaView::Refresh() {
  if (_isRefreshing) return;
  _isRefreshing = true;
  RequestOpponents();
}

void ArenaView::RequestOpponents() {
  _leaderboardController->GetOpponents({this, &ArenaView::OnGetOpponentsCallbackReceived},
                                       {this, &ArenaView::OnGetOpponentsFailed});
}

void ArenaView::OnGetOpponentsFailed() {
  // The rows that were shown stay, and so does the screen: the player has seen the notice.
  _isRefreshing = false;
  // Set on failure too, or the view would never count as loaded.
  IsLoadingCompleted = true;
  if (_emptyList) _emptyList->SetActive(_arenaPositionLabels.empty());
}

void ArenaView::OnGetOpponentsCallbackReceived(const std::vector<Position>& positions, bool isCache) {
  _positions = ByRank(positions);
  PopulatePlayerLabel(false);
  // Not waited for: the containers below are turned on while portraits may still be loading.
  PopulateList(isCache).Forget();
  _guardContainer->SetActive(true);
  _pilotImage->Node().SetActive(true);
  Bus().Fire(tutorial::TutorialSignal{tutorial::TutorialHooks::Arena_Loaded, false});
}

void ArenaView::PopulatePlayerLabel(bool useCharacterController) {
  std::optional<Position> position;
  if (!useCharacterController) position = _leaderboardController->CurrentPosition();
  // Also the fallback when the leaderboard has no current position for the player.
  if (!position) position = _characterController->LeaderboardPostion();
  // The digit count comes from the player's own rank, so 137 gives 3, whereas the rows share the
  // count of the highest rank in the list.
  _playerLabel->SetData(*position, static_cast<int>(std::to_string(position->Rank).size()));
}

// Rebuilds the rows and picks the one to select. That is the row just before the player's own:
// with the player third, it is the second. With the player first, the first row is taken, which is
// the player's own; with the player not in the list, the last.
Async<> ArenaView::PopulateList(bool isCache) {
  CleanupAnimation();
  DestroyRows();
  const int digits = ui::DigitsOfHighestRank(_positions);
  const std::string ownId = _characterController->Id();

  Ref<ui::ArenaPositionLabel> candidate;
  bool metOwnRow = false;
  for (const Position& position : _positions) {
    const Ref<ui::ArenaPositionLabel> row = _positionFactory->Create(_positionsContainer);
    row->SetData(position, digits);
    row->OnClickAction = {this, &ArenaView::OnPositionSelected};
    _arenaPositionLabels.push_back(row);
    // Past the player's own row the candidate is settled, so later rows no longer change it.
    if (metOwnRow) continue;
    const bool isOwn = position.PlayerId == ownId;
    row->SetAsPlayer(isOwn);
    if (isOwn) {
      metOwnRow = true;
    } else {
      candidate = row;
    }
  }
  if (!candidate && !_arenaPositionLabels.empty()) candidate = _arenaPositionLabels.front();
  if (_emptyList) _emptyList->SetActive(_positions.empty());

  // Rows from a cached answer appear without animation. For a fresh one the chain is built here
  // but played only after platform and portraits are ready.
  if (!isCache) ui::ChainRowAnimations(*_uiAnimationSequencer, _arenaPositionLabels);

  std::vector<int> guards;
  std::vector<int> pilots;
  for (const Position& position : _positions) {
    guards.push_back(position.Guard);
    pilots.push_back(position.Pilot);
  }
  if (_hangarController) {
    if (const auto platform = _hangarController->ArenaPlatform())
      co_await platform->InitializeAsync(guards, FirstGuardShown(guards, candidate, pilots));
  }
  co_await LoadPilots(pilots);

  // Selected after the portraits are in, so that SetPilotImage normally finds the picture without
  // another load.
  OnPositionSelected(candidate);
  if (!isCache) _uiAnimationSequencer->Play();
  _isRefreshing = false;
  IsLoadingCompleted = true;
}

// Falls back to the first guard of the list, or 0 for an empty one, when no row is chosen, its
// name is blank, or another portrait load is running.
int ArenaView::FirstGuardShown(const std::vector<int>& guards, const Ref<ui::ArenaPositionLabel>& candidate,
                               const std::vector<int>& pilots) {
  // The first opponent's guard stands on the platform while the pilots' portraits load, and the chosen row's once
  // they are in. With every portrait at hand the chosen row's takes its place before anything is drawn, so that one is
  // built first and the first opponent's waits its turn, rather than building both models in the answer's frame.
  const int first = guards.empty() ? 0 : guards.front();
  if (!candidate || !candidate->GetPosition() || !ShowsGuardOf(*candidate->GetPosition()) || _loadingPilots)
    return first;
  const bool portraitsAtHand = std::ranges::all_of(pilots, [this](int id) {
    const auto found = _pilots.find(id);
    // A portrait is at hand if its sprite is already kept in _pilots or the asset service's
    // request for it is done.
    return (found != _pilots.end() && found->second) || _uiAssetService->GetPilotPortrait(id).IsDone();
  });
  return portraitsAtHand ? candidate->GetPosition()->Guard : first;
}

// A name that is empty or made of spaces and tabs shows no guard; " A" does.
bool ArenaView::ShowsGuardOf(const Position& position) {
  return position.Name.find_first_not_of(" \t") != std::string::npos;
}

void ArenaView::OnPositionSelected(Ref<ui::ArenaPositionLabel> row) {
  if (!row || !row->GetPosition()) return;
  // The old row loses its highlight before the new one gains it, so selecting the same row again
  // leaves it highlighted.
  if (_opponentLabel) _opponentLabel->SetHighlighted(false);
  _opponentLabel = row;
  row->SetHighlighted(true);
  // The player's own row can be selected but not challenged.
  _battleButton->SetActive(row->GetPosition()->PlayerId != _characterController->Id());
  SpawnPositionGuardAndPilot(*row->GetPosition()).Forget();
}

// Takes the position by value, because the row it came from may be destroyed while the portrait
// loads. The guard is switched after the portrait, so the two change close together.
Async<> ArenaView::SpawnPositionGuardAndPilot(Position position) {
  if (!ShowsGuardOf(position)) co_return;
  if (position.Pilot != _pilotId) co_await SetPilotImage(position.Pilot);
  _guardId = position.Guard;
  if (_hangarController) {
    if (const auto platform = _hangarController->ArenaPlatform()) platform->SwitchToGuard(position.Guard);
  }
}

Async<> ArenaView::SetPilotImage(int pilotId) {
  if (!_pilots.contains(pilotId)) co_await LoadPilots({pilotId});
  const auto found = _pilots.find(pilotId);
  const engine::Sprite sprite = found == _pilots.end() ? engine::Sprite() : found->second;
  _pilotImage->SetOverrideSprite(sprite);
  // Without a sprite the image is made transparent, and White brings it back after
  // ClearPilotImage.
  _pilotImage->SetColor(sprite ? engine::Color::White : engine::Color::Clear);
  _pilotImage->SetPreserveAspect(true);
  _pilotImage->Node().SetActive(true);
  _pilotId = pilotId;
}

// One load runs at a time. The ids are a copy of its own, which stays valid across the waits.
Async<bool> ArenaView::LoadPilots(std::vector<int> ids) {
  const bool wasLoading = _loadingPilots;
  co_await WaitWhile([this] { return _loadingPilots; });
  if (wasLoading) co_return true;

  _loadingPilots = true;
  // A picture that fails to load leaves the way open for the next.
  const ScopeExit done([this] { _loadingPilots = false; });
  for (const int id : ids) {
    const auto found = _pilots.find(id);
    // A sprite already held is not requested again, but an empty entry is.
    if (found != _pilots.end() && found->second) continue;
    // The right side is evaluated first, so the entry is made only once the picture is there. A
    // load that throws adds none, and no reference into the map is held across the wait.
    _pilots[id] = co_await _uiAssetService->GetPilotPortrait(id);
  }
  co_return true;
}

void ArenaView::BattleCurrent() {
  if (!_opponentLabel || !_opponentLabel->GetPosition()) return;
  const auto& attacker = _leaderboardController->CurrentPosition();
  _battleController->ChallengePlayer(Share(
      battle::ChallengeData{.Attacker = attacker.value_or(Position{}), .Defender = *_opponentLabel->GetPosition()}));
}

void ArenaView::ClearPilotImage() {
  _pilotImage->SetOverrideSprite({});
  _pilotImage->SetColor(engine::Color::Clear);
}

void ArenaView::CleanupAnimation() {
  ui::StopRowAnimations(*_uiAnimationSequencer);
}

void ArenaView::DestroyRows() {
  // The list is emptied before the first row goes, so code that runs during the destruction does
  // not meet half-destroyed rows in it.
  for (const auto& row : std::exchange(_arenaPositionLabels, {})) {
    if (row) row->Node().DestroyNow();
  }
  // It pointed at one of the destroyed rows; BattleCurrent does nothing until a new one is
  // selected.
  _opponentLabel.Reset();
}

}  // namespace corvane::challenges
