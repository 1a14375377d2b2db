/*
 * Shows one guard on a card and turns taps into an unlock or a change of view. Initialize stores
 * the unit, then fills the card in two passes: the guard's looks, power and slots first, its
 * shards, buttons and stars second. The second pass leaves two results that later calls read: the
 * unlock button's active state, which decides what a tap does, and _canUpgrade, which decides
 * whether the shine may play. An unlock runs through a chain of callbacks, from the transaction
 * controller to the inventory and then to the guard view.
 */
#include "game/crafting/collection/collection_card.h"

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/effects.h"
#include "engine/ui/image.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/app/view_signals.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/crafting/collection/collection_item_slot.h"
#include "game/crafting/i_crafting_service.h"
#include "game/data/assets/show_sprite.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/guards/model/guard_view_on_load_params.h"
#include "game/items/i_game_item_service.h"
#include "game/items/i_stat_service.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/tutorial/widgets/i_tutorial_highlight.h"
#include "game/ui/kelmar_button.h"
#include "game/ui/molecules/shard_panel_molecule.h"
#include "game/ui/molecules/star_rating_molecule.h"

namespace corvane::crafting {

CORVANE_COMPONENT(CollectionCard);

void CollectionCard::Describe(Fields<CollectionCard>& f) {
  f("open", &CollectionCard::_overlayButton).Required();
  f("background", &CollectionCard::_cardBackground).Required();
  f("glow", &CollectionCard::_glow).Required();
  f("portrait", &CollectionCard::_guardIcon).Required();
  f("lock", &CollectionCard::_lock).Required();
  f("guardName", &CollectionCard::_guardName).Required();
  f("powerPlate", &CollectionCard::_powerBackground).Required();
  f("power", &CollectionCard::_totalPowerText).Required();
  f("stars", &CollectionCard::_stars).Required();
  f("shards", &CollectionCard::_shardPanel).Required();
  f("shine", &CollectionCard::_shine).Required();
  f("slotRow", &CollectionCard::_itemSlotContainer).Required();
  f("slots", &CollectionCard::_slots).Required();
  f("unlock", &CollectionCard::_unlockButton).Required();
  // Not required, so a template may leave it out; SetTutorialUnit checks for it before use.
  f("unlockHighlight", &CollectionCard::_unlockHighlight);
  f("find", &CollectionCard::_findButton).Required();
  f("lockedDarkTint", &CollectionCard::_lockedDarkTint);
  f("lockedNameColor", &CollectionCard::_lockedNameColor);
  f.Operation("OnCardClick", &CollectionCard::OnCardClick);
  f.Operation("OnUnlockButtonClicked", &CollectionCard::OnUnlockButtonClicked);
}

void CollectionCard::Initialize(const Shared<guards::Unit>& unit) {
  _unit = unit;
  Node().SetName(unit->Guard->GameItemData.ModelID);
  // Read once here, so a tutorial that starts or ends later does not change the button until the
  // card is initialized again.
  _overlayButton->CheckConnectivity = _tutorial->TutorialIsInProgress();
  ShowGuard();
  ShowShards();
}

void CollectionCard::ShowGuard() {
  const items::ItemData& guard = *_unit->Guard;
  const bool isUnlocked = _unit->HasUnlockedGuard();
  // A locked guard borrows the assets of Neutral quality, so its border does not show the quality
  // it will have.
  const data::QualityAssets quality =
      isUnlocked ? _assets->GetQualityAssets(_unit->Guard) : _assets->GetQualityAssets(items::ItemQuality::Neutral);

  _cardBackground->SetSprite(quality->Border);
  // A guard known to be locked has no glow of a quality: it is darkened.
  engine::GraphicMaterial glow = quality->Material;
  // Unlocked is optional, and an empty optional does not equal false. A guard whose state is
  // unknown therefore keeps the tint of its material, and only an explicit false turns the glow
  // black.
  if (guard.Unlocked == false) glow.Tint = engine::Color::Black;
  _glow->SetMaterial(glow);
  data::ShowSprite(_guardIcon, _assets->GetGuardPortrait(_unit->Guard));
  _guardIcon->SetColor(isUnlocked ? engine::Color::White : _lockedDarkTint);
  _lock->SetActive(!isUnlocked);
  _guardName->SetText(_catalogue->GetItemName(guard));
  _guardName->SetColor(isUnlocked ? quality->FontColor : _lockedNameColor);

  _powerBackground->SetActive(isUnlocked);
  _itemSlotContainer->SetActive(isUnlocked);
  // The power plate and the slot row are switched off by now, so a locked card leaves the power
  // text and the slots unfilled.
  if (!isUnlocked) return;
  // The total is calculated only for a fully equipped unit; with a piece missing the card shows a
  // dash, not a partial sum.
  _totalPowerText->SetText(_unit->IsFullyEquipped() ? std::to_string(_stats->CalculateTotalPower(_unit)) : "-");
  for (const auto& slot : _slots) slot->Populate(_unit);
}

void CollectionCard::ShowShards() {
  const items::ItemData& guard = *_unit->Guard;
  const auto step = _crafting->GetUpgradeCost(guard);
  // Both the step and its crafting details may be absent, and either case goes to the fallback,
  // which sets the same panel, buttons, flag and stars by itself.
  if (!step || !step->CraftingDetails) return ShowShardsWithoutStep(guard);
  const auto shards = _crafting->GetShardStanding(guard);
  // The standing may be empty too. Then the panel and both buttons are hidden, _canUpgrade is
  // false and the stars get false for having enough, since each test below checks shards first.
  _shardPanel->SetActive(shards.has_value());
  if (shards) _shardPanel->SetData(shards->Held, shards->Required, shards->IsMax, shards->Shard);
  _unlockButton->SetActive(shards && shards->CanUnlock());
  // Offered only while the guard is locked and its shards fall short; once there are enough of
  // them, the find button goes away.
  _findButton->SetActive(shards && !shards->IsUnlocked && !shards->HasEnough());
  // Only stored here. The shine itself starts or stops in SetSleepablesActive, so that has to be
  // called after this for a new value to show.
  _canUpgrade = shards && shards->CanUpgrade();
  _stars->SetStarRating(StarsToShow(*_unit->Guard, shards), shards && shards->HasEnough());
}

void CollectionCard::ShowShardsWithoutStep(const items::ItemData& guard) {
  // No star lies ahead, nor an unlock: the panel shows what is held of the guard's first shard, as at the top.
  const std::vector<int> ids = _crafting->GetShardsId(guard);
  const std::optional<std::int64_t> shard = ids.empty() ? std::nullopt : std::optional<std::int64_t>(ids.front());
  const auto& held = _inventory->Inventory().Items;
  const auto stack = std::ranges::find_if(held, [&](const items::ItemData& item) { return item.Id == shard; });
  // Zero both when the inventory has no stack of the shard and when the stack carries no count.
  const int count = stack != held.end() ? stack->Count.value_or(0) : 0;
  _shardPanel->SetActive(true);
  // Without a step there is no required amount, so -1 stands in its place and the panel is told
  // that the guard is at its maximum. With 12 shards held, it receives 12, -1 and true.
  _shardPanel->SetData(count, -1, true, _catalogue->Complete({.Id = shard}));
  _unlockButton->SetActive(false);
  _findButton->SetActive(false);
  _canUpgrade = false;
  _stars->SetStarRating(StarsToShow(guard, std::nullopt), false);
}

bool CollectionCard::CanUnlock() const {
  // Reads the button that ShowShards last set, not the inventory, so the answer is as old as the
  // last Initialize.
  return _unlockButton->ActiveSelf();
}

void CollectionCard::SetTutorialUnit(bool isTutorialUnit) {
  // Passing false sets the Empty hook, which takes back a highlight set earlier. The caller has to
  // do so for the card that loses the role.
  if (_unlockHighlight)
    _unlockHighlight->ChangeActivation(isTutorialUnit
                                           ? tutorial::TutorialHooks::Collection_Highlight_First_Unlockable_Guard
                                           : tutorial::TutorialHooks::Empty);
}

void CollectionCard::SetSleepablesActive(bool active) {
  active ? _stars->Play() : _stars->Stop();
  // The shine needs both an active screen and an affordable upgrade; when either is missing it is
  // stopped, even if it was running.
  active&& _canUpgrade ? _shine->Play() : _shine->Stop();
}

void CollectionCard::OnCardClick(bool showFindPanel) {
  // Comes before the tutorial check, so that a guard can still be unlocked by tapping its card
  // during the tutorial, while other cards do nothing then. The showFindPanel argument plays no
  // part in this case.
  if (_unlockButton->ActiveSelf()) return OnUnlockButtonClicked();
  if (_tutorial->TutorialIsInProgress()) return;
  _bus->Fire(app::ChangeViewSignal{app::States::Guard,
                                   guards::GuardViewOnLoadParams{.Unit = _unit, .ShowFindPanel = showFindPanel}});
}

void CollectionCard::OnUnlockButtonClicked() {
  // The unit is captured by value, because the answers come through callbacks and _unit may have
  // been replaced by another Initialize. The guard that was tapped is thus the one unlocked and
  // opened. Without a permission nothing is sent and the card stays as it is.
  const auto unlock = [this, unit = _unit](backend::ITransactionController::Permission permission) {
    if (permission) _inventory->Unlock(*permission, *unit->Guard, {this, [this, unit] { OnUnlocked(unit); }});
  };
  // The cost is 0 credits, yet this step can't be skipped: it hands over the permission that
  // Unlock takes.
  _transactions->PreProcessTransaction(items::CostsData(items::Currencies::Credits, 0), {this, unlock});
}

// Runs only from the inventory's callback, so the view changes after the unlock and not on the
// tap. PlayUnlockSequence tells the guard view that it was opened by an unlock.
void CollectionCard::OnUnlocked(const Shared<guards::Unit>& unit) {
  _audio->PlayEffect("unlock");
  _bus->Fire(app::ChangeViewSignal{app::States::Guard,
                                   guards::GuardViewOnLoadParams{.Unit = unit, .PlayUnlockSequence = true}});
}

}  // namespace corvane::crafting
