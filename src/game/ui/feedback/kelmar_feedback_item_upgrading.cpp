/*
 * Drives three sequences for an upgrade: the inherited one for the recipe's parts, one for the
 * upgraded item and one for crafting. The targets are assigned first; playing then starts the
 * parts and the item in one call, while crafting is started by a call of its own. The playing
 * state covers all three.
 */
#include "game/ui/feedback/kelmar_feedback_item_upgrading.h"

#include "core/log.h"
#include "engine/animation/feedback_effects.h"
#include "engine/animation/feedback_sequence.h"
#include "engine/animation/wiggle.h"
#include "engine/scene/component_type.h"

namespace corvane::ui {

using namespace engine;

namespace {

constexpr Logger UpgradingLog("KelmarFeedback_ItemUpgrading: ");
constexpr float ComponentInterval = 0.08f;

}  // namespace

CORVANE_COMPONENT(KelmarFeedback_ItemUpgrading);

void KelmarFeedback_ItemUpgrading::Describe(Fields<KelmarFeedback_ItemUpgrading>& f) {
  f.Base<KelmarFeedback>();
  f("upgradeItemFeedbacks", &KelmarFeedback_ItemUpgrading::_upgradeItemFeedbacks).Required();
  f("craftingFeedbacks", &KelmarFeedback_ItemUpgrading::_craftingFeedbacks).Required();
  f("wiggle", &KelmarFeedback_ItemUpgrading::_wiggle);
  f("itemUpgradeDuration", &KelmarFeedback_ItemUpgrading::_itemUpgradeDuration).Required();
}

void KelmarFeedback_ItemUpgrading::AssignCraftingComponents(const std::vector<Ref<Transform>>& components,
                                                            const Ref<Transform>& upgradeItem) {
  // Both checks come before any change, so a refused call leaves the former targets in place.
  if (components.empty()) return UpgradingLog.Error("Component list is empty!");
  if (!upgradeItem) return UpgradingLog.Error("Upgrade item transform is null!");
  // With three parts, the second starts 0.08 s and the third 0.16 s after the first.
  AimOneScaleAtEach(Feedbacks(), components, ComponentInterval);
  AssignCraftingTransform(components.front());

  // Put back while the effects still point at the old item; once they aim at the new one, the old
  // could be left partway through a punch.
  Quiet(_upgradeItemFeedbacks);
  AimScales(*_upgradeItemFeedbacks, *upgradeItem);
  // A wiggle named by the template wins over the one found from the item upwards.
  const Ref<Wiggle> wiggle = _wiggle ? _wiggle : upgradeItem->GetComponentInParent<Wiggle>();
  for (const auto& effect : _upgradeItemFeedbacks->EffectsOf<WiggleEffect>()) effect->Target = wiggle;
}

void KelmarFeedback_ItemUpgrading::AssignCraftingTransform(const Ref<Transform>& transform) {
  if (!transform) return UpgradingLog.Error("Transform is null!");
  AimScales(*_craftingFeedbacks, *transform);
}

void KelmarFeedback_ItemUpgrading::PlayFeedbackEffects() {
  // A running crafting sequence also counts here, so it holds the upgrade back.
  if (IsPlaying()) return;
  KelmarFeedback::PlayFeedbackEffects();
  _upgradeItemFeedbacks->Play();
}

void KelmarFeedback_ItemUpgrading::PlayCraftingFeedbackEffects() {
  _craftingFeedbacks->Play();
}

bool KelmarFeedback_ItemUpgrading::IsPlaying() const {
  return Feedbacks().IsPlaying() || _upgradeItemFeedbacks->IsPlaying() || _craftingFeedbacks->IsPlaying();
}

}  // namespace corvane::ui
