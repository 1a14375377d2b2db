#include "game/challenges/arena/top25_view.h"

#include "engine/scene/component_type.h"
#include "game/backend/account/i_character_controller.h"
#include "game/challenges/arena/i_leaderboard_controller.h"
#include "game/ui/animation/ui_animation_sequencer.h"
#include "game/ui/header/header_signals.h"

namespace corvane::challenges {

CORVANE_COMPONENT(Top25View);

void Top25View::Describe(Fields<Top25View>& f) {
  using Self = Top25View;
  f.Base<BaseView>();
  f("list", &Self::_list).Required();
  f("emptyList", &Self::_emptyList);
  f("uiAnimationSequencer", &Self::_uiAnimationSequencer).Required();
  f.Operation("Refresh", &Self::Refresh);
}

void Top25View::OnLoad(const app::ViewData&) {
  _isRefreshing = false;
  if (_emptyList) _emptyList->SetActive(false);
  _leaderboard->RefreshTop25({this, &Top25View::GetCream}, {this, &Top25View::OnTopListFailed});
  FadeIn();
}

void Top25View::OnDispose() {
  _isRefreshing = false;
  CleanupAnimation();
  // Each visit lists the rows anew, from what was fetched last: they go while the screen is away.
  _arenaPositionLabels.clear();
  _list->DestroyChildren();
}

void Top25View::Refresh() {
  if (_isRefreshing) return;
  _isRefreshing = true;
  _leaderboard->RefreshTop25({this, &Top25View::GetCream}, {this, &Top25View::OnTopListFailed});
}

void Top25View::OnTopListFailed() {
  // The rows that were shown stay, and so does the screen: the player has seen the notice. The screen's step goes into
  // the header all the same, or a refused first list would leave the header at the lounge with no way back.
  _isRefreshing = false;
  IsLoadingCompleted = true;
  if (_emptyList) _emptyList->SetActive(_arenaPositionLabels.empty());
  ShowHeaderStep();
}

void Top25View::ShowHeaderStep() {
  Bus().Fire(ui::HeaderBackstepSignal{"Interface/Arena/topXHeader", {this, [this] { GoTo(app::States::Top25); }}});
}

void Top25View::GetCream(const std::vector<Position>& positions, bool isCache) {
  CleanupAnimation();
  _arenaPositionLabels.clear();
  const int digits = ui::DigitsOfHighestRank(positions);
  _list->DestroyChildren();
  const std::string ownId = _characterController->Id();
  for (const Position& position : positions) {
    const Ref<ui::ArenaPositionLabel> row = _factory->Create(_list);
    row->SetData(position, digits);
    if (position.PlayerId == ownId) row->SetAsPlayer(true);
    _arenaPositionLabels.push_back(row);
  }
  if (_emptyList) _emptyList->SetActive(positions.empty());

  if (!isCache) {
    ui::ChainRowAnimations(*_uiAnimationSequencer, _arenaPositionLabels);
    _uiAnimationSequencer->Play();
  }
  IsLoadingCompleted = true;
  ShowHeaderStep();
  _isRefreshing = false;
}

void Top25View::CleanupAnimation() {
  ui::StopRowAnimations(*_uiAnimationSequencer);
}

}  // namespace corvane::challenges
