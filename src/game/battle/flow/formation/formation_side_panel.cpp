/*
 * Builds a card with a borrowed guard for the units that are equipped to fight, and keeps cards,
 * grid and counter in step with the placement rules. Initialize must finish before units are
 * moved. After that a move goes through SetTileLocation, which asks the rules, redraws everything
 * from the units' locations and then tells the listeners. The borrowed guards leave the panel
 * either through HandOverGuards, when the battle takes the placed ones, or through Clear.
 */
#include "game/battle/flow/formation/formation_side_panel.h"

#include <ranges>

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_codecs.h"
#include "game/battle/flow/formation/formation_grid.h"
#include "game/battle/flow/formation/formation_panel_unit.h"
#include "game/battle/flow/formation/tile.h"
#include "game/battle/playback/guard_object.h"
#include "game/data/localization/localization_helper.h"
#include "game/guards/i_guard_loading_service.h"
#include "game/guards/i_squad_controller.h"
#include "game/items/i_game_item_service.h"
#include "game/items/i_stat_service.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::battle {

using guards::Unit;

CORVANE_COMPONENT(FormationSidePanel);

void FormationSidePanel::Describe(Fields<FormationSidePanel>& f) {
  f("cards", &FormationSidePanel::_content).Required();
  f("guardsPlacedBackgroundImage", &FormationSidePanel::_guardsPlacedBackgroundImage).Required();
  f("guardsPlacedTitleText", &FormationSidePanel::_guardsPlacedTitleText).Required();
  f("guardsPlacedCountText", &FormationSidePanel::_guardsPlacedCountText).Required();
  f("redSprite", &FormationSidePanel::_redSprite);
  f("blueSprite", &FormationSidePanel::_blueSprite);
  f("emptyHint", &FormationSidePanel::_emptyHint).Required();
  f("redColor", &FormationSidePanel::_redColor);
  f("blueColor", &FormationSidePanel::_blueColor);
}

Async<> FormationSidePanel::Initialize(Shared<guards::Squad> squad, Ref<FormationGrid> grid, int gridId,
                                       bool isTutorial) {
  Clear();
  _grid = grid;
  _holdsGuards = true;
  _placement = Placement(_squads->MaxUnitsPerSquad());

  // Empty slots go first, since the sort below reads each unit.
  std::erase(squad->Units, Shared<Unit>());
  // The negated power puts the strongest first, and equal power falls back to the lower index.
  // Powers 900, 1200 and 900 at indexes 0, 1 and 2 give the order 1, 0, 2.
  std::ranges::sort(squad->Units, {}, [this](const Shared<Unit>& unit) {
    return std::pair(-_stats->CalculateTotalPower(unit), unit->Index);
  });
  // Iterates over a copy, because the loop suspends at the await and the squad's list could change
  // meanwhile.
  for (const Shared<Unit>& unit : std::vector(squad->Units)) {
    if (isTutorial ? !unit->IsFullyEquippedLockedIrrelevant() : !unit->IsFullyEquipped()) continue;
    // Cards wait unseen until the last is ready, so that the panel fills at once.
    const Ref<FormationPanelUnit> card = _cardFactory->Create(_content);
    card->SetActive(false);
    co_await card->Initialize(unit, this, isTutorial);
    if (card->Guard()) {
      _cards.push_back(card);
      // A stored tile that the grid does not have is dropped without a sound.
      const std::optional<guards::Location> stored = LocationOf(*unit);
      // Read before Add, which may take the location away from the unit.
      const bool wasPlaced = stored && _grid->AttackerAt(*stored);
      // A stored tile that its pilot may no longer take leaves the unit off the grid, and says so; one past a squad
      // limit that has shrunk since it was stored also tells the player why.
      const Placement::Result result = _placement.Add(unit, PilotTiles(*unit, gridId));
      if (result == Placement::Result::OverLimit) ShowOverLimit();
      if (result != Placement::Result::Placed && wasPlaced) card->PlayUnslotSound();
    } else {
      // Without a guard there is nothing to stand on the grid, so the unit gives up its stored
      // tile and gets no card in the list.
      Placement::TakeOff(*unit);
      card->Node().Destroy();
    }
  }
  // Follows the last Add, so the layout marked as saved is the one left after refused units were
  // dropped.
  _placement.MarkSaved();
  for (const auto& card : std::views::reverse(_cards)) card->SetActive(true);
  // A card whose unit already stands on the grid closes as any other placed card does.
  ShowPlacement();
}

std::vector<TileInfo> FormationSidePanel::PilotTiles(const Unit& unit, int gridId) const {
  const int pilot = unit.Pilot->IdOrNone();
  return _catalogue->GetPilotPositions({{.PilotID = pilot, .GridID = gridId}}).ValueOr(std::to_string(pilot));
}

void FormationSidePanel::HandOverGuards() {
  // Clearing the flag makes a second call do nothing and keeps a later Clear from parking guards
  // that the battle now uses.
  if (!std::exchange(_holdsGuards, false)) return;
  for (const auto& card : _cards) {
    if (const Ref<Tile> tile = card->GuardsLocationTile()) {
      card->Guard()->Cleanup(tile);
    } else {
      _guardPool->CacheActive(card->Guard());
    }
  }
}

void FormationSidePanel::Clear() {
  // The guards go back to the pool before the cards are destroyed. The list is emptied at the same
  // time, so a second Clear returns none of them twice.
  for (const auto& card : std::exchange(_cards, {})) {
    if (_holdsGuards) _guardPool->CacheActive(card->Guard());
  }
  _content->DestroyChildren();
  _placement = Placement();
  _placedCount = 0;
}

Placement::Result FormationSidePanel::SetTileLocation(const Shared<Unit>& unit, const Ref<Tile>& tile) {
  if (!tile) Placement::TakeOff(*unit);
  const auto result = tile ? _placement.Place(unit, tile->GetLocation()) : Placement::Result::Refused;
  if (result == Placement::Result::OverLimit) ShowOverLimit();
  // Runs after a refusal too, so that card and guard return to where the unit really stands.
  OnGuardPlacementChanged();
  return result;
}

void FormationSidePanel::ShowOverLimit() {
  _signalBus->Fire(ui::NoticePopupSignal::Failure("Errors/invalid-squad-layout-over-limit"));
}

void FormationSidePanel::OnGuardPlacementChanged() {
  // The count is refreshed before the event, so listeners that read PlacedUnitsCount get the new
  // value.
  ShowPlacement();
  OnPlacementChanged();
}

void FormationSidePanel::ShowPlacement() {
  // The grid is emptied first and filled again by the cards, so no tile keeps a unit that has
  // moved away.
  _grid->ClearAttackers();
  for (const auto& card : _cards) card->ShowPlacement();
  _grid->HideInvalidPositions();

  // A unit being dragged is left out: with four units on the grid and one of them lifted, the
  // counter shows three.
  _placedCount = static_cast<int>(PlacedUnits().size());
  _guardsPlacedCountText->SetText(data::LocalizationHelper::FormatShardFraction(_placedCount, _placement.MaxUnits()));
  const bool none = _placedCount < 1;
  _guardsPlacedBackgroundImage->SetSprite(none ? _redSprite : _blueSprite);
  for (const auto& text : {_guardsPlacedTitleText, _guardsPlacedCountText})
    text->SetColor(none ? _redColor : _blueColor);
  // Asks the unit and not the card, so lifting a unit off the grid does not hide the hint. With no
  // cards at all the hint shows.
  _emptyHint->SetActive(std::ranges::all_of(_cards, [](const auto& card) { return card->Unit()->IsPlaced(); }));
}

std::vector<Shared<Unit>> FormationSidePanel::PlacedUnits() const {
  std::vector<Shared<Unit>> placed;
  for (const auto& card : _cards) {
    if (card->IsPlaced()) placed.push_back(card->Unit());
  }
  return placed;
}

// A dragged unit is still found on the tile it came from. The result is empty when no card's guard
// belongs to the tile.
Ref<FormationPanelUnit> FormationSidePanel::CardOn(const Tile& tile) const {
  const auto found =
      std::ranges::find_if(_cards, [&](const auto& card) { return card->GuardsLocationTile() == &tile; });
  return found == _cards.end() ? nullptr : *found;
}

}  // namespace corvane::battle
