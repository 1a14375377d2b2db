#pragma once

#include "core/async.h"
#include "core/core_fwd.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/app/app_fwd.h"
#include "game/data/data_fwd.h"
#include "game/guards/model/unit.h"
#include "game/tutorial/tutorial_fwd.h"
#include "game/ui/button_style.h"
#include "game/ui/ui_fwd.h"

namespace corvane::guards {

class IEquipmentController;
class ISquadController;

/// One slot of the guard screen. A tap opens the item screen for it.
class GuardItemButton final : public engine::Component {
 public:
  static void Describe(Fields<GuardItemButton>& f);

  /// An item shows once its icon has loaded; until then the button keeps its former look.
  void Initialize(const Unit& unit);
  void OnClick();

 private:
  Async<> ShowItem(items::ItemData item, int request);

  Ref<SignalBus> _bus;
  Ref<data::UiAssetService> _assets;
  /// Tells the latest showing from those that it replaced.
  int _request = 0;
  Ref<ui::ItemTile> _tile;
  Ref<engine::SceneObject> _emptyState;
  items::ItemCategory _category = items::ItemCategory::Default;
  Unit::Slot _itemData;

 public:
  using Services = engine::Injected<&GuardItemButton::_bus, &GuardItemButton::_assets>;
};

/// Fills the signature unit's empty slots or, when it has none, empties them all. Its object is the button.
class GuardViewAutoEquipButton final : public engine::Component {
 public:
  static void Describe(Fields<GuardViewAutoEquipButton>& f);

  /// `isNextStep`: nothing else on the screen asks to be done first.
  void SetData(bool isNextStep);
  /// Shrinks to its icon, or grows back.
  void SetCompact(bool compact, float seconds);
  /// Ignored while an earlier press still runs.
  void OnAutoEquipButtonClick();
  bool IsDoingAutoEquip() const { return _doingAutoEquip; }

 protected:
  void Awake() override;

 private:
  void CancelTweens();
  // Which of caption and icon takes part in the layout, and how opaque each is.
  void ShowCaption(bool caption, float captionAlpha, float iconAlpha);
  bool Equips() const;
  Async<> AutoEquip();

  Ref<ISquadController> _squads;
  Ref<IEquipmentController> _equipment;
  Ref<app::IAudioController> _audio;
  Ref<tutorial::IFTUEController> _tutorial;

  Ref<engine::LocalizedText> _text;
  Ref<engine::SceneObject> _icon;
  Ref<engine::CanvasGroup> _textGroup;
  Ref<engine::CanvasGroup> _iconGroup;
  // Fits the button to its caption, which is longer in some languages; off while compact.
  Ref<ui::TextSizer> _textSizer;
  ui::ButtonStyle _nextStepStyle;
  ui::ButtonStyle _autoEquipStyle;
  ui::ButtonStyle _unequipStyle;
  glm::vec2 _smallSize{};
  // The size before it shrank, which it grows back to.
  glm::vec2 _savedSize{};
  bool _doingAutoEquip = false;

 public:
  using Services = engine::Injected<&GuardViewAutoEquipButton::_squads, &GuardViewAutoEquipButton::_equipment,
                                    &GuardViewAutoEquipButton::_audio, &GuardViewAutoEquipButton::_tutorial>;
};

}  // namespace corvane::guards
