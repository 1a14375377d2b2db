/*
 * Runs one card of the package choice, switching its preview on and off. Showing it turns on the
 * preview object and the highlight's arrow and starts a routine that loops the guard's attack;
 * hiding it undoes all of this and puts the guard back to idle. The guard may arrive before or
 * after the preview is shown, and either order starts the loop.
 */
#include "game/tutorial/package/character_package.h"

#include <array>

#include "core/waits.h"
#include "engine/animation/animator.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/playback/i_guard_object.h"
#include "game/tutorial/widgets/tutorial_popup_trigger.h"
#include "game/ui/kelmar_button.h"

namespace corvane::tutorial {
namespace {

namespace Triggers = battle::GuardAnimationTriggers;

/// Seconds of idling between two runs of the attack.
constexpr double PreviewPause = 1.6;
constexpr float PreviewFade = 0.15f;
constexpr std::array PreviewStates{Triggers::ChargeUpAttackTriggerKey, Triggers::AttackAttackTriggerKey,
                                   Triggers::RecoverAttackTriggerKey};

}  // namespace

CORVANE_COMPONENT(CharacterPackage);

void CharacterPackage::Describe(Fields<CharacterPackage>& f) {
  f("itemId", &CharacterPackage::_itemId).Required();
  f("guardSpot", &CharacterPackage::_guardSpot).Required();
  f("guardName", &CharacterPackage::_guardName).Required();
  f("preview", &CharacterPackage::_preview).Required();
  f("confirm", &CharacterPackage::_confirm).Required();
  f("confirmHighlight", &CharacterPackage::_confirmHighlight);
}

engine::RectTransform& CharacterPackage::Card() const {
  return *GetComponent<engine::RectTransform>();
}

void CharacterPackage::SetGuard(Ref<battle::IGuardObject> guard) {
  _guard = std::move(guard);
  // The preview was shown while the guard was still missing, so it is shown again, now with the
  // attack.
  if (_preview->ActiveSelf()) ShowVideo();
}

void CharacterPackage::ShowVideo() {
  _preview->SetActive(true);
  if (_confirmHighlight) _confirmHighlight->ShowArrow(true);
  // The handle keeps a second call from starting another loop beside the first.
  if (_guard && !_playing && IsActiveAndEnabled()) _playing = StartRoutine(PlayPreview());
}

void CharacterPackage::HideVideo() {
  _preview->SetActive(false);
  if (_confirmHighlight) _confirmHighlight->ShowArrow(false);
  // Without this the loop would pull the guard out of its idle at the next state.
  _playing.Stop();
  if (_guard) _guard->Idle();
}

Routine CharacterPackage::PlayPreview() {
  for (;;) {
    co_await Delay(PreviewPause);
    for (const engine::AnimatorKey state : PreviewStates) {
      // Asked for anew before each state, since the guard or its animator may have gone during the
      // wait.
      const Ref<engine::Animator> animator = _guard ? _guard->GetAnimator() : nullptr;
      if (!animator) co_return;
      animator->CrossFade(state, PreviewFade);
      // Waits at least as long as the fade: a state of 0.1 seconds is given 0.15, so the next one
      // does not cut into its fade.
      co_await Delay(std::max(animator->StateLength(state), PreviewFade));
    }
  }
}

void CharacterPackage::DisableConfirmButtonInteractions() {
  _confirm->SetInteractable(false);
}

}  // namespace corvane::tutorial
