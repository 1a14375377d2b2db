/*
 * Draws a pilot's portrait with a coloured outline and decides whether it shines. SetPilotVisual
 * stores the pilot, sets the images and then works out from the shards whether an upgrade is
 * affordable. The result stays in _isUpgradeable, which OnEnable uses to restart the shine and the
 * slot reads on a tap. View changes affect only the outline, which fades in for the collection and
 * out for other views.
 */
#include "game/crafting/collection/collection_pilot_visual.h"

#include "core/log.h"
#include "core/signal_bus.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/effects.h"
#include "engine/ui/image.h"
#include "game/app/view_signals.h"
#include "game/crafting/i_crafting_service.h"

namespace corvane::crafting {

CORVANE_COMPONENT(CollectionPilotVisual);

void CollectionPilotVisual::Describe(Fields<CollectionPilotVisual>& f) {
  f("pilotImage", &CollectionPilotVisual::_pilotImage).Required();
  f("outlineImage", &CollectionPilotVisual::_pilotOutlineImage).Required();
  f("outlineGroup", &CollectionPilotVisual::_pilotOutlineCanvasGroup).Required();
  f("outline", &CollectionPilotVisual::_pilotOutline).Required();
  f("shine", &CollectionPilotVisual::_uiShinyEffect).Required();
}

void CollectionPilotVisual::Construct(Ref<SignalBus> bus) {
  bus->Subscribe<app::ChangeViewSignal>({this, &CollectionPilotVisual::OnChangeView});
}

void CollectionPilotVisual::OnEnable() {
  if (_isUpgradeable) _uiShinyEffect->Play();
}

void CollectionPilotVisual::OnChangeView(const app::ChangeViewSignal& signal) {
  const float alpha = signal.State == app::States::Collection ? 1.0f : 0.0f;
  engine::Tween::Alpha(_pilotOutlineCanvasGroup, alpha, OutlineFadeSeconds);
}

void CollectionPilotVisual::SetPilotVisual(const std::optional<items::ItemData>& pilot, engine::Sprite portrait,
                                           engine::Color outlineColor) {
  _itemData = pilot;
  _pilotImage->SetOverrideSprite(portrait);
  // The portrait is copied into the first image and moved into the second; swapped round, the
  // first would get a moved-from sprite.
  _pilotOutlineImage->SetOverrideSprite(std::move(portrait));
  _pilotOutlineImage->SetColor(outlineColor.WithAlpha(0.5f));
  _pilotOutline->SetColor(outlineColor.WithAlpha(0.25f));
  // Reset before the cost is checked, because ShowUpgradeCost returns at once without a pilot and
  // would leave the previous pilot's shine running.
  _isUpgradeable = false;
  _uiShinyEffect->Stop();
  ShowUpgradeCost();
}

void CollectionPilotVisual::ShowUpgradeCost() {
  if (!_itemData) return;
  const items::ItemData& pilot = *_itemData;
  const auto shards = _crafting->GetShardStanding(pilot);
  // An unknown unlock state counts as unlocked. This branch only logs; the flag below is false
  // anyway when there is no standing.
  if (!shards && pilot.Unlocked.value_or(true)) {
    // A pilot below its top star whose step does not price the shard that it features: the content is at fault.
    const auto answer = _crafting->GetUpgradeCost(pilot);
    const auto& step = answer ? answer->CraftingDetails : std::nullopt;
    if (step && step->NewItemData.Id && step->NewItemData.Id != pilot.Id) Log::Warning("why is cost null?");
  }
  _isUpgradeable = shards && shards->CanUpgrade();
  _isUpgradeable ? _uiShinyEffect->Play() : _uiShinyEffect->Stop();
}

void CollectionPilotVisual::Clear() {
  // Touches only the flag: the images and a running shine stay as they are, so the caller hides
  // the object itself.
  _isUpgradeable = false;
}

}  // namespace corvane::crafting
