/*
 * Shows what the next star of an item costs and lets the player dig into that cost row by row.
 * `SetData` picks one of four views, and for equipment with a next step `ShowTree` opens the first
 * row. Taps then add or close rows in `_segments`, and after each tap `ShowCurrentRow` sets title,
 * buttons, price and side panel from the last open row. Each row but the last has a selected
 * component, whose recipe is the row beneath it. Purchases go out through the transaction
 * controller or the handler, and the feedback methods play the outcome.
 */
#include "game/items/screen/item_upgrade_panel.h"

#include "core/scope_exit.h"
#include "core/signal_bus.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/text/localized_text.h"
#include "engine/ui/scroll_view.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/crafting/i_crafting_service.h"
#include "game/items/screen/crafting_component.h"
#include "game/items/screen/crafting_tree_segment.h"
#include "game/items/screen/i_item_handler.h"
#include "game/items/screen/pilot_upgrade_panel.h"
#include "game/items/screen/step_price.h"
#include "game/items/widgets/depth_panel.h"
#include "game/items/widgets/item_heading.h"
#include "game/ui/blocker_signal.h"
#include "game/ui/feedback/kelmar_feedback_item_upgrading.h"
#include "game/ui/molecules/item_tile.h"
#include "game/ui/molecules/purchase_button_molecule.h"
#include "game/ui/molecules/star_rating_molecule.h"

namespace corvane::items {
namespace {

/// With the result above them, the tree has ten rows at most.
constexpr std::size_t MaxSegments = 9;
constexpr float ScrollSeconds = 0.3f;
constexpr const char* BlockerCaller = "ItemUpgradePanel";

}  // namespace

CORVANE_COMPONENT(ItemUpgradePanel);

void ItemUpgradePanel::Describe(Fields<ItemUpgradePanel>& f) {
  f("nothingSelected", &ItemUpgradePanel::_nothingSelected).Required();
  f("maxLevel", &ItemUpgradePanel::_maxLevel).Required();
  f("pilotPanel", &ItemUpgradePanel::_pilotPanel).Required();
  f("treePanel", &ItemUpgradePanel::_treePanel).Required();
  f("title", &ItemUpgradePanel::_title).Required();
  f("nextStars", &ItemUpgradePanel::_nextStars).Required();
  f("depth", &ItemUpgradePanel::_depth).Required();
  f("tree", &ItemUpgradePanel::_tree).Required();
  f("result", &ItemUpgradePanel::_result).Required();
  f("segment", &ItemUpgradePanel::_segment).Required();
  f("upgrade", &ItemUpgradePanel::_upgrade).Required();
  f("craft", &ItemUpgradePanel::_craft).Required();
  f("upgradeFeedback", &ItemUpgradePanel::_upgradeFeedback).Required();
  f("pilotFeedback", &ItemUpgradePanel::_pilotFeedback).Required();
  f.Operation("OnUpgradeButtonClick", &ItemUpgradePanel::OnUpgradeButtonClick);
  f.Operation("OnCraftButtonClick", &ItemUpgradePanel::OnCraftButtonClick);
}

void ItemUpgradePanel::Initialize(Ref<IItemHandler> handler) {
  // The pilot panel gets its copy first, because the move below leaves `handler` empty.
  _pilotPanel->Initialize(handler);
  _handler = std::move(handler);
}

// Starts afresh on each call: all rows are closed and the upgrade button is freed from the last
// upgrade. Exactly one of the four views is switched on, since a step is only looked up for an
// item that is not a pilot. Equipment without a next step gets the max-level view.
void ItemUpgradePanel::SetData(const std::optional<ItemData>& item) {
  CloseRowsFrom(0);
  _isUpgraded = false;

  const bool isPilot = item && item->Category() == ItemCategory::Pilot;
  const auto answer = item && !isPilot ? _crafting->GetUpgradeCost(*item) : std::nullopt;
  const bool hasStep = answer && answer->CraftingDetails;
  _nothingSelected->SetActive(!item);
  _pilotPanel->SetActive(isPilot);
  _treePanel->SetActive(hasStep);
  _maxLevel->SetActive(item && !isPilot && !hasStep);

  if (isPilot) return _pilotPanel->SetData(*item);
  if (hasStep) return ShowTree(*answer->CraftingDetails);
  if (item) _maxLevel->Show(*item);
  _handler->ShowItemMaxLevelComparison();
}

void ItemUpgradePanel::ShowTree(const crafting::UpgradingItemCostDetails& step) {
  _result->Show(step.NewItemData);
  _result->ToggleLevel(false);
  _nextStarRating = step.NewItemData.GameItemData.StarRating.value_or(0);
  _stepCost = step.Cost;
  // The returned price is kept for `OnUpgradeButtonClick`. Whether the button goes on showing it
  // is settled later, in `ShowCurrentRow`.
  _costsData = ShowStepPrice(*_upgrade, step.Cost);
  OpenRow(step.Cost);

  std::vector<Ref<engine::Transform>> parts;
  // Needs the first row to be open. The upgrade feedback uses the components of this row alone,
  // however many rows are opened beneath it later.
  for (const auto& component : _segments.front()->Components()) parts.emplace_back(component->FeedbackTransform());
  _upgradeFeedback->AssignCraftingComponents(parts, _result->GetTransform());
  ShowCurrentRow();
}

void ItemUpgradePanel::OpenRow(const std::vector<Shared<crafting::Costs>>& costs) {
  const Ref<CraftingTreeSegment> segment = engine::Clone(*_segment, _tree->Content(), {.Active = true});
  segment->SetData(costs);
  // The row's index is the size before `push_back`: the first row captures 0, the second 1. It
  // stays valid because rows are only added and removed at the end.
  segment->OnComponentTapped +=
      {this, [this, row = _segments.size()](Ref<CraftingComponent> component) { OnComponentTapped(row, component); }};
  segment->OnCountsChanged += {this, &ItemUpgradePanel::UpdateButtons};
  _segments.push_back(segment);
}

// Removes rows from the bottom up and leaves `first` rows standing. With three rows open, a
// `first` of 1 destroys the third and then the second.
void ItemUpgradePanel::CloseRowsFrom(std::size_t first) {
  for (; _segments.size() > first; _segments.pop_back()) _segments.back()->Node().DestroyNow();
}

void ItemUpgradePanel::OnComponentTapped(std::size_t row, const Ref<CraftingComponent>& component) {
  CraftingTreeSegment& segment = *_segments.at(row);
  // A tap in a row that has a selection clears it and closes everything beneath, whichever
  // component was tapped; choosing another one takes a second tap. A row without a selection is
  // the last one, so the new row lands directly under it.
  if (segment.LocalSelectedComponent()) {
    segment.Select({});
    CloseRowsFrom(row + 1);
  } else {
    if (_segments.size() >= MaxSegments) return;
    segment.Select(component);
    // A component without a recipe opens a row too, with no costs in it. `CurrentComponent`
    // depends on that, as it looks one row above the last.
    OpenRow(component->CraftingCosts());
  }
  _audio->PlayEffect("swipe");
  ShowCurrentRow();
}

Ref<CraftingComponent> ItemUpgradePanel::CurrentComponent() const {
  // With one row open the player is at the step itself. With three open, the answer is the
  // selection in the second row, whose recipe fills the third.
  return _segments.size() > 1 ? _segments[_segments.size() - 2]->LocalSelectedComponent() : nullptr;
}

// There are three cases: the star step itself, a component that can be crafted, and one that can
// only be found. Needs at least one open row, as the buttons read the first and the last.
void ItemUpgradePanel::ShowCurrentRow() {
  const Ref<CraftingComponent> component = CurrentComponent();
  const bool isRecipe = component && !component->CraftingCosts().empty();
  _upgrade->SetActive(!component);
  _nextStars->SetActive(!component);
  _craft->SetActive(isRecipe);
  if (!component) {
    // Back at the step itself, the stars that it brings rise again.
    _nextStars->SetStarRating(_nextStarRating, true);
    _title->SetTerm("Common/Button/Upgrade");
    ShowUpgradePrice();
    _handler->ShowItemMaxLevelComparison();
  } else if (isRecipe) {
    _title->SetTerm("Common/Button/Craft");
    // The returned price is dropped on purpose: `_costsData` must go on holding the price of the
    // star step.
    ShowStepPrice(*_craft, component->CraftingCosts());
    _upgradeFeedback->AssignCraftingTransform(component->FeedbackTransform());
    _handler->ShowCraftComponentPanel(component->Item());
  } else {
    _title->SetTerm("Common/Button/Find");
    _handler->ShowFindPanel(component->Item());
  }
  UpdateButtons();
  // The result above the rows counts as a level, so a tree with one open row has depth 2.
  _depth->SetData(int(_segments.size()) + 1);
  // The layout is rebuilt before `Range` is read, so that the scroll reaches the end of the rows
  // just added or closed.
  _tree->Viewport().RebuildLayout();
  _tree->ScrollTo(_tree->Range(), ScrollSeconds);
}

void ItemUpgradePanel::UpdateButtons() {
  // The upgrade is paid from the first row and the craft from the last, so each button looks at
  // its own row. `_isUpgraded` keeps a change of counts after an upgrade from switching the button
  // on again.
  _upgrade->SetInteractable(!_isUpgraded && _segments.front()->AreCostsMet());
  _craft->SetInteractable(_segments.back()->AreCostsMet());
}

void ItemUpgradePanel::ShowUpgradePrice() {
  // The price shows while the step can be taken; else, and for a step without a price in a currency, the caption alone.
  const bool isPriced = std::ranges::any_of(_stepCost, [](const Shared<crafting::Costs>& cost) {
    return cost.As<crafting::CurrencyCost>() && cost->Amount() > 0;
  });
  if (isPriced && _segments.front()->AreCostsMet()) {
    ShowStepPrice(*_upgrade, _stepCost);
  } else {
    _upgrade->ClearCost();
  }
}

void ItemUpgradePanel::OnUpgradeButtonClick() {
  UpgradeSelectedItem(*_transactions, _costsData, _handler);
}

void ItemUpgradePanel::OnCraftButtonClick() {
  if (const Ref<CraftingComponent> component = CurrentComponent()) _handler->CraftItem(component->Item());
}

void ItemUpgradePanel::PlayUpgradeFeedbacks() {
  _isUpgraded = true;
  _upgrade->SetInteractable(false);
  // The effects must start before `BlockWhilePlaying`, whose wait ends as soon as nothing is
  // playing.
  _upgradeFeedback->PlayFeedbackEffects();
  BlockWhilePlaying().Forget();
}

void ItemUpgradePanel::PlayCraftingFeedbacks() {
  _upgradeFeedback->PlayCraftingFeedbackEffects();
  BlockWhilePlaying().Forget();
}

void ItemUpgradePanel::PlayPilotFeedback() {
  _pilotFeedback->PlayFeedbackEffects();
}

float ItemUpgradePanel::ItemUpgradeDuration() const {
  return _upgradeFeedback->ItemUpgradeDuration();
}

// Holds the blocker from the first signal until the feedback has ended. Both signals carry the
// same caller, which ties the release to the block.
Async<> ItemUpgradePanel::BlockWhilePlaying() {
  _bus->Fire(ui::BlockerSignal{.Caller = BlockerCaller});
  co_await WaitWhile([this] { return _upgradeFeedback->IsPlaying(); });
  _bus->Fire(ui::BlockerSignal{.Status = ui::BlockerStatus::Complete, .Caller = BlockerCaller, .ShowGraphic = false});
}

}  // namespace corvane::items
