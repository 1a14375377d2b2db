#pragma once

#include "core/routine.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/battle_fwd.h"
#include "game/ui/ui_fwd.h"

namespace corvane::tutorial {

class TutorialPopupTrigger;

/// One starting package's card: its guard, live, what it is good at, and the button that chooses it. The card in the
/// middle shows its preview: the guard goes through its attack, again and again, and the tutorial's arrow.
class CharacterPackage final : public engine::Component {
 public:
  static void Describe(Fields<CharacterPackage>& f);

  int ItemId() const { return _itemId; }
  /// Where the guard stands on the card.
  engine::RectTransform& GuardSpot() const { return *_guardSpot; }
  engine::Label& GuardName() const { return *_guardName; }
  engine::RectTransform& Card() const;
  /// The guard standing on this card; empty until the models are moved to the cards.
  const Ref<battle::IGuardObject>& Guard() const { return _guard; }
  void SetGuard(Ref<battle::IGuardObject> guard);

  void ShowVideo();
  void HideVideo();
  void DisableConfirmButtonInteractions();

 private:
  void OnDisable() override { HideVideo(); }
  Routine PlayPreview();

  int _itemId = 0;
  Ref<engine::RectTransform> _guardSpot;
  Ref<engine::Label> _guardName;
  /// What shows only on the card in the middle.
  Ref<engine::SceneObject> _preview;
  Ref<ui::KelmarButton> _confirm;
  /// The confirm button's highlight, which points only on the card in the middle.
  Ref<TutorialPopupTrigger> _confirmHighlight;
  Ref<battle::IGuardObject> _guard;
  RoutineHandle _playing;
};

}  // namespace corvane::tutorial
