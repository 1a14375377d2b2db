#pragma once

#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "game/data/data_fwd.h"
#include "game/economy/model/backend_product.h"
#include "game/ui/ui_fwd.h"

namespace corvane::economy {

class IShopController;
class ProductListing;

/// The tile of a product, in the shop and in a promotion: "shop/small_tile" or "shop/large_tile". Its button buys the
/// product. It is inactive while the product is not visible. A badge or a countdown is shown through its parent.
class ShopProduct final : public engine::Component {
 public:
  static void Describe(Fields<ShopProduct>& f);

  /// -1 without a product.
  int ProductID() const;
  /// Leaves nothing of the product that was shown before.
  void SetProduct(int productId, bool productSeen);
  /// The product has changed before the player's eyes, so it is new no longer.
  void UpdateProduct();
  void OnPurchaseCountUpdated();
  /// For its own product: the tile hides and can no longer buy.
  void OnProductExpired(int productId);
  /// For its own product: the tile shows it afresh, as seen.
  void OnProductStartDateFulfilled(int productId);
  /// Hides the tile and lets go of its product.
  void Clear();

 private:
  const BackendProduct& Product() const;
  void Buy();
  void ShowPictures();
  void ShowTexts();
  void ShowTags();
  void ShowPurchaseButton();
  void ShowCountdowns();

  Ref<IShopController> _shop;
  Ref<data::UiAssetService> _assets;
  Ref<ProductListing> _listing;

  Ref<engine::Image> _image;
  Ref<engine::Image> _bgColorImage;
  Ref<engine::Image> _borderImage;
  Ref<engine::SceneObject> _seenImage;
  Ref<engine::Label> _nameText;
  Ref<engine::Label> _purchaseCount;
  Ref<ui::LabelTimer> _startTimer;
  Ref<ui::LabelTimer> _endTimer;
  Ref<ui::LabelTimer> _resetTimer;
  Ref<ui::PurchaseButtonMolecule> _purchaseButton;
  Ref<engine::Label> _discount;
  Ref<engine::Label> _salesPercentage;
  Ref<engine::Image> _valueTagImage;
  Ref<engine::Label> _valueText;
  engine::Color _defaultColor;
  engine::Color _popularColor;
  engine::Color _bestValueColor;

  // A template may lack these.
  Ref<engine::Label> _amount;
  Ref<engine::Image> _bgImage;
  Ref<engine::Label> _timeTagText;
  Ref<engine::Image> _timeTagIcon;
  Ref<ui::RewardContentPreview> _rewardContentPreview;
  Ref<ui::HorizontalContentRescaler> _tagContentRescaler;

 public:
  using Services = engine::Injected<&ShopProduct::_shop, &ShopProduct::_assets>;
};

}  // namespace corvane::economy
