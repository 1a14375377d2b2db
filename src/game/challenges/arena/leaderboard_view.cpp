/*
 * Switches one screen between the player's normal panel and the top list, and colours the label of
 * the tab that is open. Loading creates a fixed set of rows once per visit and starts on the
 * normal panel. Opening the top list only sends the request: the panel appears when a list is
 * delivered, which fills the existing rows instead of making new ones.
 */
#include "game/challenges/arena/leaderboard_view.h"

#include <fmt/format.h>

#include "core/log.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "game/challenges/arena/i_leaderboard_controller.h"
#include "game/ui/header/header_signals.h"
#include "game/ui/loading_panel_signal.h"
#include "game/ui/molecules/arena_position_label.h"

namespace corvane::challenges {

CORVANE_COMPONENT(Top25Data);
CORVANE_COMPONENT(LeaderboardView);

void Top25Data::Describe(Fields<Top25Data>& f) {
  f("rank", &Top25Data::_rank).Required();
  f("playerName", &Top25Data::_playerName).Required();
}

void Top25Data::Show(const Position& position) {
  _playerName->SetText(engine::Verbatim(position.NameWithoutNumber()));
  // Rank 7 reads "7.".
  _rank->SetText(fmt::format("{}.", position.Rank));
  // Needed because a shorter list may have switched this row off earlier.
  Node().SetActive(true);
}

void LeaderboardView::Describe(Fields<LeaderboardView>& f) {
  using Self = LeaderboardView;
  f.Base<BaseView>();
  f("top25Panel", &Self::_top25Panel).Required();
  f("row", &Self::_row).Required();
  f("top25Content", &Self::_top25Content).Required();
  f("top25Scroll", &Self::_top25Scroll).Required();
  f("arenaLabel", &Self::_arenaLabel).Required();
  f("top25Label", &Self::_top25Label).Required();
  f("selectedColor", &Self::_selectedColor);
  f("nonSelectedColor", &Self::_nonSelectedColor);
  f("normalPanel", &Self::_normalPanel).Required();
  // Optional, unlike the objects around it, so `OnLoad` checks it for null before use.
  f("playerRow", &Self::_playerRow);
  f.Operation("ShowTop25", &Self::ShowTop25);
  f.Operation("HideTop25", &Self::HideTop25);
}

void LeaderboardView::OnLoad(const app::ViewData&) {
  _arenaLabel->SetColor(_selectedColor);
  // Set before the rows are made, since `CreateTop25Holders` ends in `HideTop25`, which highlights
  // a label and recolours the one noted here.
  _currentHighlightedLabel = _arenaLabel;
  CreateTop25Holders();
  if (_playerRow) _playerRow->SetData();
  // A screen of its own scene takes the loading panel away itself.
  Bus().Fire(ui::LoadingPanelSignal{false});
  Bus().Fire(ui::HeaderBackstepSignal{"Interface/Arena/leaderboard", {this, [this] { HideTop25(); }}});
}

void LeaderboardView::OnDispose() {
  Log::Info("LeaderboardView: Hit leaderboard dispose");
}

void LeaderboardView::CreateTop25Holders() {
  // A second visit of the same screen makes its rows anew.
  _top25Content->DestroyChildren();
  // The references must go together with the destroyed rows, or `OnReceivingTop25` would fill dead
  // ones.
  _top25Spots.clear();
  for (int row = 0; row < Rows; ++row) _top25Spots.push_back(engine::Instantiate<Top25Data>(_row, _top25Content));
  HideTop25();
}

void LeaderboardView::HideTop25() {
  _top25Scroll->SetVerticalNormalizedPosition(1);
  _top25Panel->SetActive(false);
  _normalPanel->SetActive(true);
  Highlight(_arenaLabel);
}

void LeaderboardView::ShowTop25() {
  // With the panel already open, a further press sends no request.
  if (_top25Panel->ActiveInHierarchy()) return;
  // No failure callback is given: when the request fails, the panels and labels stay as they are.
  _leaderboardController->RefreshTop25({this, &LeaderboardView::OnReceivingTop25});
}

// Can run twice for one request, first with the cached list and then with the fresh one; both are
// treated alike.
void LeaderboardView::OnReceivingTop25(const std::vector<Position>& positions, bool) {
  for (std::size_t row = 0; row < _top25Spots.size(); ++row) {
    // With 10 positions, rows 0 to 9 are filled and rows 10 to 24 are switched off. Positions
    // beyond the 25th are ignored.
    if (row < positions.size()) {
      _top25Spots[row]->Show(positions[row]);
    } else {
      _top25Spots[row]->Node().SetActive(false);
    }
  }
  _normalPanel->SetActive(false);
  _top25Panel->SetActive(true);
  Highlight(_top25Label);
}

void LeaderboardView::Highlight(const Ref<engine::Label>& label) {
  // The old label is recoloured first. When old and new are the same label, as on loading, it
  // therefore ends in the selected colour.
  if (_currentHighlightedLabel) _currentHighlightedLabel->SetColor(_nonSelectedColor);
  label->SetColor(_selectedColor);
  _currentHighlightedLabel = label;
}

}  // namespace corvane::challenges
