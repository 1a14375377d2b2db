/*
 * Fills a reusable product tile from a ProductListing and keeps it current. SetProduct draws
 * everything, pictures, texts, tags, stock, countdowns and button, while OnPurchaseCountUpdated
 * redraws only the last three. Everything reads the product through _listing, so that has to be
 * set before a drawing method runs. The tile does not listen to signals itself; its owner calls
 * the matching method. Because a tile passes from product to product, each part is set or hidden
 * anew rather than left as it was.
 */
#include "game/economy/shop/shop_product.h"

#include "core/log.h"
#include "core/time.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "game/data/assets/show_sprite.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/localization/localization_helper.h"
#include "game/economy/shop/i_shop_controller.h"
#include "game/economy/shop/product_listing.h"
#include "game/ui/label_timer.h"
#include "game/ui/layout/content_rescalers.h"
#include "game/ui/molecules/purchase_button_molecule.h"
#include "game/ui/rewards/reward_content_preview.h"

namespace corvane::economy {
namespace {

namespace Texts = data::LocalizationHelper;
using engine::Color;

constexpr Logger TileLog("ShopProduct: ");

// Switches the label's parent, so that whatever surrounds the text disappears with it. The text is
// set even when hidden, which leaves none from an earlier product. A null label is accepted
// because not every template has a time tag.
void ShowBadge(const Ref<engine::Label>& label, bool shown, std::string text) {
  if (!label) return;
  label->Node().GetParent()->SetActive(shown);
  label->SetText(std::move(text));
}

// A null timer means that there is nothing to count down to: the parent is hidden and a countdown
// left from an earlier product is stopped.
void ShowCountdown(ui::LabelTimer& label, const Ref<ui::KelmarTimer>& timer) {
  label.Node().GetParent()->SetActive(static_cast<bool>(timer));
  if (timer) {
    label.Timer().SetTimer(static_cast<double>(timer->RemainingSeconds()));
  } else {
    label.TerminateTimer();
  }
}

/// That of the last currency. A tile is used again for other products, so without a currency it shows none.
std::string AmountText(const std::vector<Reward>& rewards) {
  std::string text;
  for (const Reward& reward : rewards) {
    if (reward.Type == CostType::Currency) text = Texts::FormatCurrencyNumber(reward.Amount);
  }
  return text;
}

}  // namespace

CORVANE_COMPONENT(ShopProduct);

void ShopProduct::Describe(Fields<ShopProduct>& f) {
  f("image", &ShopProduct::_image).Required();
  f("bgColorImage", &ShopProduct::_bgColorImage).Required();
  f("borderImage", &ShopProduct::_borderImage).Required();
  f("seenImage", &ShopProduct::_seenImage).Required();
  f("nameText", &ShopProduct::_nameText).Required();
  f("purchaseCount", &ShopProduct::_purchaseCount).Required();
  f("startTimer", &ShopProduct::_startTimer).Required();
  f("endTimer", &ShopProduct::_endTimer).Required();
  f("resetTimer", &ShopProduct::_resetTimer).Required();
  f("purchaseButton", &ShopProduct::_purchaseButton).Required();
  f("discount", &ShopProduct::_discount).Required();
  f("salesPercentage", &ShopProduct::_salesPercentage).Required();
  f("valueTagImage", &ShopProduct::_valueTagImage).Required();
  f("valueText", &ShopProduct::_valueText).Required();
  // The colors and the fields below them are not marked as required, in contrast to those above.
  f("defaultColor", &ShopProduct::_defaultColor);
  f("popularColor", &ShopProduct::_popularColor);
  f("bestValueColor", &ShopProduct::_bestValueColor);
  f("amount", &ShopProduct::_amount);
  f("bgImage", &ShopProduct::_bgImage);
  f("timeTagText", &ShopProduct::_timeTagText);
  f("timeTagIcon", &ShopProduct::_timeTagIcon);
  f("rewardContentPreview", &ShopProduct::_rewardContentPreview);
  f("tagContentRescaler", &ShopProduct::_tagContentRescaler);
  // Makes the private Buy available under this name.
  f.Operation("Buy", &ShopProduct::Buy);
}

// The -1 lets a tile without a product be compared with the ID of a signal without matching a real
// product.
int ShopProduct::ProductID() const {
  return _listing ? Product().ProductID : -1;
}

// Dereferences _listing unchecked, so callers make sure that it is set.
const BackendProduct& ShopProduct::Product() const {
  return *_listing->Product();
}

void ShopProduct::SetProduct(int productId, bool productSeen) {
  _listing = _shop->Listing(productId);
  if (!_listing) return TileLog.Error("GSProduct is null!");
  // The tags and the button read ClientFields without a check. Letting go of the listing makes
  // ProductID return -1, so the tile cannot buy a product it did not draw.
  if (!Product().ClientFields) {
    _listing.Reset();
    return TileLog.Error("ClientFields is null!");
  }
  Node().SetName(Product().StudioName);
  // Visibility is judged at this moment only. A tile hidden before its start date is still filled
  // and appears once OnProductStartDateFulfilled sets the product again.
  SetActive(Product().IsVisible(Time::Now()));
  _seenImage->SetActive(!productSeen);
  if (_rewardContentPreview) _rewardContentPreview->SetShopRewards(Product().Rewards);
  ShowPictures();
  ShowTexts();
  ShowTags();
  // Draws the rest: stock, countdowns and button, the parts that also change on their own later.
  OnPurchaseCountUpdated();
}

void ShopProduct::UpdateProduct() {
  if (!_listing) return TileLog.Error("GSProduct is null!");
  TileLog.Warning("Product is completely rebuilt => this might not be very optimized");
  // Passes true for seen, which hides the new mark even if it was showing.
  SetProduct(ProductID(), true);
}

// Needs a product that has a PurchaseCount, as both are dereferenced here. The countdowns and the
// button are redrawn too, because a changed stock can change the refill timer and whether the
// product can be bought.
void ShopProduct::OnPurchaseCountUpdated() {
  const PurchaseCount& stock = *Product().PurchaseCount;
  _purchaseCount->SetText(Texts::FormatShardFraction(stock.CurrentCount, stock.MaxCount));
  ShowCountdowns();
  ShowPurchaseButton();
}

void ShopProduct::OnProductExpired(int productId) {
  // A call meant for another product is logged and ignored, so an owner may pass the same ID to
  // several tiles.
  if (productId != ProductID())
    return TileLog.Info("I {} was told I expire, but it is {} that expires >:(", ProductID(), productId);
  TileLog.Warning("TODO: Something when expiration happens");
  TileLog.Warning("Hiding product => should there be something here?");
  // The listing is kept, so the tile still answers with its ID until it is set anew or cleared.
  _purchaseButton->SetInteractable(false);
  SetActive(false);
}

void ShopProduct::OnProductStartDateFulfilled(int productId) {
  if (productId != ProductID())
    return TileLog.Info("I {} was told my startDate is fulfilled, but it is {} that should get this >:(", ProductID(),
                        productId);
  SetProduct(ProductID(), true);
}

// The timers are stopped explicitly and the reward cards go back to their pool for other tiles;
// hiding the tile alone would do neither.
void ShopProduct::Clear() {
  _listing.Reset();
  Node().SetName("Unused");
  SetActive(false);
  for (const auto& countdown : {_startTimer, _endTimer, _resetTimer}) countdown->TerminateTimer();
  if (_rewardContentPreview) _rewardContentPreview->ReturnCardsToPool();
}

// Without a product this sends -1, for which the shop has no listing, and the shop answers with
// ProductNotPurchasedSignal.
void ShopProduct::Buy() {
  _shop->PurchaseProduct(ProductID());
}

void ShopProduct::ShowPictures() {
  data::ShowSprite(_image, _shop->GetProductSprite(_listing->ImageName()));
  // Without a scenery name the image is given an empty request instead of being skipped, since a
  // reused tile may still carry the scenery of its last product.
  if (const std::string scenery = _listing->BgImageName(); scenery.empty()) {
    data::ShowSprite(_bgImage, {});
  } else if (_bgImage) {
    data::ShowSprite(_bgImage, _shop->GetProductSprite(scenery));
  }
  const std::string color = _listing->BgColorString();
  if (color.empty()) TileLog.Error("Color translation is null!");
  // A text that cannot be read as a color gives black; only an empty one is logged.
  _bgColorImage->SetColor(Color::Parse(color).value_or(Color::Black));
}

void ShopProduct::ShowTexts() {
  _nameText->SetText(_listing->NameLocalized());
  if (_amount) _amount->SetText(AmountText(Product().Rewards));
}

void ShopProduct::ShowTags() {
  const ClientFields& fields = *Product().ClientFields;
  // The discount label is switched itself, not through its parent as the badges are.
  _discount->SetActive(fields.DiscountValue.has_value());
  _discount->SetText(Texts::FormatCurrencyNumber(fields.DiscountValue.value_or(0)));
  // A SalesValue of 20 shows "20%". Without a value the text becomes "0%", but the badge is
  // hidden.
  ShowBadge(_salesPercentage, fields.SalesValue.has_value(), fmt::format("{}%", fields.SalesValue.value_or(0)));

  ShowBadge(_timeTagText, fields.TimeTag, _listing->TimeTagLocalized());
  if (_timeTagIcon) {
    // The icon is set whether or not there is a time tag, as the parent of the label decides what
    // is shown. A template without the icon cannot show a time tag, so a product that has one is
    // logged.
    _timeTagIcon->SetSprite(_assets->GetShopIcon(_listing->TimeTagIconName()));
  } else if (fields.TimeTag) {
    TileLog.Error("Time tag is set for small product => this is not supported!");
  }

  const bool popular = fields.ValueTag() == ClientFields::ValueTags::Popular;
  const bool best = fields.ValueTag() == ClientFields::ValueTags::BestValue;
  // Border and value tag share one color: Popular takes _popularColor, BestValue takes
  // _bestValueColor and anything else the default. In that last case the label still receives the
  // best-value text, but its parent is hidden.
  const Color color = popular ? _popularColor : best ? _bestValueColor : _defaultColor;
  _borderImage->SetColor(color);
  _valueTagImage->SetColor(color);
  ShowBadge(_valueText, popular || best, popular ? Texts::GetPopularLocalized() : Texts::GetBestValueLocalized());
  // Comes last, once the badges have their final texts and visibility, so that the layout is
  // computed from those.
  if (_tagContentRescaler) _tagContentRescaler->ForceRebuild();
}

void ShopProduct::ShowPurchaseButton() {
  const BackendProduct& product = Product();
  // A product without a cost is free, the same rule by which PurchaseProduct skips the price
  // check.
  if (const std::optional<Cost> cost = product.Cost()) {
    _purchaseButton->SetCost(*cost);
  } else {
    _purchaseButton->SetFree();
  }
  _purchaseButton->SetStyle(product.ClientFields->ValueTag());
  // Holds for this moment only; nothing here watches the clock, so the button has to be redrawn
  // when a timer ends.
  _purchaseButton->SetInteractable(product.IsPurchasable(Time::Now()));
}

// Asks the listing for its timers afresh each time, so a timer that has appeared or gone since the
// last drawing is picked up.
void ShopProduct::ShowCountdowns() {
  ShowCountdown(*_startTimer, _listing->StartDateTimer());
  ShowCountdown(*_endTimer, _listing->EndTimer());
  ShowCountdown(*_resetTimer, _listing->RefillTimer());
}

}  // namespace corvane::economy
