#pragma once

#include <vector>

#include "core/core_fwd.h"
#include "engine/animation/ease.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/backend/backend_fwd.h"
#include "game/data/data_fwd.h"
#include "game/economy/model/source.h"
#include "game/economy/sources/source_assets_collection.h"
#include "game/items/model/currencies.h"
#include "game/tutorial/tutorial_fwd.h"
#include "game/ui/ui_fwd.h"

namespace corvane::economy {

class Card3D;
class ISourceController;

/// One source in the screen's list: its name, its crate, and what it takes to open it. The screen owns it.
class SourceEntry final : public engine::Component {
 public:
  /// The parts of the scene that an entry's own go to.
  struct Stage {
    static void Describe(Fields<Stage>& f);
    Ref<engine::Camera> Camera;
    Ref<engine::SceneObject> Cards;
    // For the chosen entry.
    Ref<engine::Transform> CardTarget;
    Ref<engine::RectTransform> TopPanelTarget;
    Ref<engine::RectTransform> CardPivotTarget;
    Ref<engine::RectTransform> BottomPanelTarget;
  };

  static void Describe(Fields<SourceEntry>& f);

  /// The first fill, which also makes the crate.
  void SetDetails(const Stage& stage, Shared<SourceData> data, Shared<SourceDetails> details);
  void UpdateDetails(Shared<SourceData> data, Shared<SourceDetails> details);

  int SourceId() const { return _data->SourceId; }
  const SourceData& Data() const { return *_data; }
  const SourceDetails& Details() const { return *_details; }
  /// The price of one opening in the currency of the purchase button.
  std::int64_t Cost() const { return _cost; }
  int Amount() const { return _purchaseAmount; }

  /// Acts as the entry's button, unless another entry is chosen or an opening plays.
  void OnCardButtonClicked();

  void PlaySlidingToCenterAnimation();
  void PlayHideAnimation();
  void HideUIElements();
  /// The crate settles and shrinks, and makes way for the opening.
  void PlayOpeningAnimation();
  /// Back into the list, with the price and the tickets as they are now.
  void RestartState();

  /// The player wants to choose or to open this source, with that currency.
  Event<SourceEntry&, items::Currencies> OnOpenSourceIntent;

 private:
  enum class Role { Listed, Chosen, Hidden };

  void OnDestroy() override;
  void OnPurchaseButtonClicked();
  void OnInfoButtonClicked();
  void SetPurchaseAmount(float amount);

  void Populate();
  bool IsTicketPossible() const;
  void PopulateTopPanel();
  void PopulateBottomPanel();
  void PopulateButtons();
  void SetCostLabel();
  void MovePanel(engine::RectTransform& panel, engine::Parent parent, glm::vec2 home, float seconds);
  void FadePanels(float alpha);

  SourceAssetsCollection _sourceAssets;
  engine::Template _card3DPrefab;
  float _hide3DCardSeconds = 0;
  engine::Ease _hide3DCardCurve = engine::Ease::InCubic;
  float _hideUIElementsSeconds = 0;
  engine::Ease _hideUIElementsCurve = engine::Ease::OutCubic;
  float _card3DSlideSeconds = 0;
  engine::Ease _card3DSlideCurve = engine::Ease::InOutCubic;
  /// How far the panels move apart as they fade.
  float _hideDistance = 0;

  Ref<engine::CanvasGroup> _backdrop;
  Ref<engine::RectTransform> _cardPivot;
  Ref<engine::RectTransform> _topPanelContainer;
  Ref<engine::RectTransform> _topPanel;
  Ref<engine::RectTransform> _bottomPanelContainer;
  Ref<engine::RectTransform> _bottomPanel;
  std::vector<Ref<engine::Image>> _tintedImages;
  Ref<engine::Label> _nameLabel;
  Ref<engine::SceneObject> _bottomInfoPanel;
  Ref<engine::SceneObject> _usesPanel;
  Ref<engine::Label> _usesAmountLabel;
  Ref<engine::SceneObject> _timerPanel;
  Ref<ui::LabelTimer> _timerLabel;
  Ref<engine::SceneObject> _tickets;
  Ref<engine::Label> _ticketAmountLabel;
  Ref<engine::SceneObject> _freeButton;
  Ref<tutorial::ITutorialHighlight> _tutorialHighlight;
  Ref<engine::Button> _purchaseButton;
  Ref<engine::Label> _costLabel;
  Ref<engine::Image> _currencyIcon;
  Ref<ui::KelmarSliderFunctions> _amountSlider;

  Ref<ISourceController> _sources;
  Ref<SignalBus> _bus;
  Ref<backend::ICharacterController> _character;
  Ref<data::UiAssetService> _assets;

  Stage _stage;
  Shared<SourceData> _data;
  Shared<SourceDetails> _details;
  Ref<Card3D> _card3D;
  glm::vec2 _cardPivotHome{0};
  items::Currencies _currency = items::Currencies::Sparks;
  std::int64_t _cost = 0;
  int _purchaseAmount = 1;
  bool _isFreeAvailable = false;
  Role _role = Role::Listed;

 public:
  using Services =
      engine::Injected<&SourceEntry::_sources, &SourceEntry::_bus, &SourceEntry::_character, &SourceEntry::_assets>;
};

}  // namespace corvane::economy
