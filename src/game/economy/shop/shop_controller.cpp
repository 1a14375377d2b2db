/*
 * Brings the shop up from two sources, the tab documents of the cloud sync and the product list of
 * the backend, and then carries purchases through to their outcome. InitializeAsync fills the
 * tabs, the listings and the lists by ClientCase, which the getters read afterwards. A purchase
 * runs from PurchaseProduct through an optional price check to SendPurchase, and one of two answer
 * handlers ends it. Results leave as signals on the bus, so views learn of them without being
 * known here. Changes to a single product, pushed or bought, go through its ProductListing.
 */
#include "game/economy/shop/shop_controller.h"

#include <algorithm>

#include "core/codec.h"
#include "core/fields.h"
#include "core/waits.h"
#include "engine/assets/catalogue.h"
#include "engine/text/localization.h"
#include "game/backend/account/i_character_controller.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/economy/model/economy_collections.h"
#include "game/economy/shop/catalogue_checks.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::economy {
namespace {

constexpr const char* DefaultTabIcon = "icon_btn_help";
constexpr const char* TabIconPrefix = "Interface/Shop/ShopTab_icon_";
constexpr const char* TabTitlePrefix = "Interface/Shop/ShopTab_title_";
/// In the order in which they are searched for a product's pictures.
constexpr std::array ProductSheets{"Shop", "Interface", "Cards", "Items"};

// Turns a catalogue price into what PreProcessTransaction takes: 250 Sparks become {Sparks, 250}.
// An amount of 0 or less, or another currency, becomes {Credits, -1}, which cannot be mistaken for
// a real price because both lines above it demand more than 0.
items::CostsData PriceOf(const Cost& cost) {
  if (cost.Amount > 0 && cost.CurrencyType == CurrencyType::Credits) return {items::Currencies::Credits, cost.Amount};
  if (cost.Amount > 0 && cost.CurrencyType == CurrencyType::Sparks) return {items::Currencies::Sparks, cost.Amount};
  return {items::Currencies::Credits, -1};
}

// Overwrites a part of a product only when the answer brought one. A missing part is logged and
// the known value stays, so an incomplete answer cannot erase it.
template <class Record>
void Replace(std::optional<Record>& known, const std::optional<Record>& received, std::string_view name) {
  if (!received) return ShopLog.Error("{} is null!", name);
  known = received;
}

}  // namespace

ShopController::ShopController(SignalBus& bus, backend::IGS_ShopModule& module,
                               backend::ITransactionController& transactions, backend::ICharacterController& character,
                               data::ICloudSyncController& sync, data::UiAssetService& assets,
                               Shared<platform::PlatformServices> platform)
    : _signalBus(bus),
      _module(module),
      _transactions(transactions),
      _character(character),
      _sync(sync),
      _assets(assets),
      _platform(std::move(platform)) {}

Async<bool> ShopController::InitializeAsync() {
  // A repeated call after success returns here, so the catalogue is not taken twice and the
  // message listener is not added twice.
  if (_isInitialized) co_return true;
  _isInitializing = true;
  // LoadTabs queries the synced documents, so the sync has to be ready first.
  co_await WaitUntil([this] { return _sync.IsInitialized(); });
  LoadTabs();

  const auto answer = co_await _module.GetProductList();
  // Cleared before the result is examined, so that the failure exits below leave both flags false
  // and the start-up can be tried again.
  _isInitializing = false;
  if (answer.Error) co_return false;
  // An empty list counts as a failure, just as missing data does: without products the shop does
  // not become initialized.
  if (!answer.Data || answer.Data->Products.empty()) {
    ShopLog.Error("{}", answer.Data ? "Null or empty products list!" : "Null response data!");
    co_return false;
  }
  TakeCatalogue(answer.Data->Products);
  LoadBookkeeping();
  // Has to follow the two calls above: the handler looks products up in the listings and
  // dereferences _promotions.
  backend::ScriptMessage_SHOP_PRODUCT_UPDATE::Listener() += {this, &ShopController::OnProductUpdateMessage};
  _isInitialized = true;
  co_return true;
}

void ShopController::LoadTabs() {
  // A retry after a failed start-up comes through here again and would otherwise list each tab
  // twice.
  _tabs.clear();
  for (const auto& document : _sync.QueryAll<ShopTabsCache>()) _tabs.push_back({*document});
  // A failed check skips sorting and decoration but does not stop the start-up, which goes on to
  // the products.
  if (!VerifyTabs(_tabs)) {
    ShopLog.Error("Error getting ShopTab metas!");
    return ShopLog.Error("Something is wrong with ShopTabs meta!");
  }
  // Highest TabSortingID first: 10, 30, 20 becomes 30, 20, 10. Tabs with equal numbers keep the
  // order of the query.
  std::ranges::stable_sort(_tabs, std::greater(), &ShopTab::TabSortingID);
  for (ShopTab& tab : _tabs) Decorate(tab);
}

// The icon is found in two steps: the term built from LocaID is looked up in the localization, and
// the text found there is the sprite's name. A LocaID of "cards" leads to
// "Interface/Shop/ShopTab_icon_cards". A missing term and an empty text both fall back to the
// default icon.
void ShopController::Decorate(ShopTab& tab) const {
  const engine::Localization& terms = engine::Localization::Get();
  const std::string iconTerm = TabIconPrefix + tab.LocaID;
  std::string icon = terms.Find(iconTerm).value_or("");
  if (icon.empty()) {
    ShopLog.Error("Sprite not found ({}) => using default ({})", iconTerm, DefaultTabIcon);
    icon = DefaultTabIcon;
  }
  tab.ShopTabSprite = _assets.GetShopIcon(icon);
  if (!tab.ShopTabSprite) ShopLog.Error("ShopTab icon not found! ({})", icon);

  // Only the term is stored, and the tab button hands it to its title. A missing translation is
  // logged and changes nothing else.
  tab.ShopTabTitleTerm = TabTitlePrefix + tab.LocaID;
  if (!terms.HasTerm(tab.ShopTabTitleTerm))
    ShopLog.Error("Translation missing for tabId: {} (studioName: {})", tab.TabID, tab.StudioName);
}

void ShopController::TakeCatalogue(Products products) {
  // Comes first because the loop and the sort below read ClientFields without a check.
  RemoveInvalidProducts(products);
  _products = std::move(products);
  for (const auto& product : _products) {
    // The first product with an ID wins: emplace leaves an existing entry alone, while a second
    // product with that ID would still join _products and the list of its ClientCase.
    _listings.emplace(product->ProductID, MakeOwned<ProductListing>(product, _signalBus));
    if (const std::string& clientCase = product->ClientFields->ClientCase; !clientCase.empty()) {
      _productLists[clientCase].push_back(product);
    } else {
      // Such a product can still be found by ID, but it is in no list and so ProductsOf returns it
      // for no tab.
      ShopLog.Error("ClientCase is null or empty!");
    }
  }
  for (auto& [clientCase, list] : _productLists) {
    // Highest ProductSortingNumber first, and equal numbers keep the order in which the backend
    // sent them.
    std::ranges::stable_sort(list, std::greater(),
                             [](const auto& product) { return product->ClientFields->ProductSortingNumber; });
  }
}

Ref<ProductListing> ShopController::Listing(int productId) const {
  const auto found = _listings.find(productId);
  return found == _listings.end() ? nullptr : found->second.GetRef();
}

// Joins the lists in the order of the tab's ClientCaseList and does not sort across them. If the
// first case holds products numbered 5 and 1 and the second one numbered 9, the result is 5, 1, 9.
// A case without products adds nothing.
IShopController::Products ShopController::ProductsOf(const ShopTabs& tab) const {
  Products products;
  for (const ShopTabClientCase& entry : tab.ClientCaseList) {
    if (const auto list = _productLists.find(entry.ClientCase); list != _productLists.end())
      products.insert(products.end(), list->second.begin(), list->second.end());
  }
  return products;
}

// The name is taken by value because the coroutine may be suspended while a sprite loads, when a
// reference could outlive the caller's string.
Async<engine::Sprite> ShopController::GetProductSprite(std::string spriteName) {
  if (spriteName.empty()) {
    ShopLog.Info("Sprite name is null!");
    co_return engine::Sprite();
  }
  for (const char* sheet : ProductSheets) {
    const std::string key = fmt::format("{}[{}]", sheet, spriteName);
    // The first sheet that has the sprite wins, so a name found in both "Shop" and "Cards" is
    // loaded as "Shop[name]". Only when all sheets lack it is the guard portrait tried.
    if (engine::Assets().HasSprite(key)) co_return co_await engine::Assets().LoadSprite(key);
  }
  ShopLog.Warning("Sprite not found in shop sheet! ({}) => fallbacking to guard sheet", spriteName);
  engine::Sprite portrait = co_await _assets.GetGuardPortrait(spriteName);
  if (!portrait) ShopLog.Info("Sprite not found in guard sheet! ({}) => Oh no", spriteName);
  co_return portrait;
}

void ShopController::OnProductUpdateMessage(const backend::ScriptMessage& message) {
  const auto update = TryFromJson<ProductUpdatedScriptMessage>(message.Data);
  if (!update) return ShopLog.Error("Deserialize failed! {} Unable to parse product from json!", update.error().what());
  const Ref<ProductListing> listing = update->BackendProduct ? Listing(update->BackendProduct->ProductID) : nullptr;
  // A push can change a product of the catalogue but not add one; an unknown ID is dropped without
  // a log entry.
  if (!listing) return;
  // The listing takes the new data before the promotions are told, as they are handed the
  // listing's product.
  listing->Update(*update->BackendProduct);
  _promotions->OnPushed(listing->Product());
}

// Each way to fail in here ends in ProductNotPurchasedSignal, so a view that waits for the outcome
// is not left waiting. A tile without a product sends -1 and takes the same path.
void ShopController::PurchaseProduct(int backendProductId) {
  const Ref<ProductListing> listing = Listing(backendProductId);
  if (!listing) {
    if (_isInitialized) {
      ShopLog.Error("Product with id {} not found!", backendProductId);
    } else {
      ShopLog.Error("Shop not initialized, can not purchase {}!", backendProductId);
    }
    return ReportNotPurchased(backendProductId);
  }
  const std::optional<Cost> cost = listing->Product()->Cost();
  // No cost means the product is free: there is no price to check, so the permission is created on
  // the spot.
  if (!cost) return SendPurchase(backendProductId, items::TransactionRequestPermission::Create());
  _transactions.PreProcessTransaction(
      PriceOf(*cost), {this, [this, backendProductId](backend::ITransactionController::Permission permission) {
                         SendPurchase(backendProductId, permission);
                       }});
}

void ShopController::SendPurchase(int productId, backend::ITransactionController::Permission permission) {
  // An empty permission means that the transaction was not allowed, and nothing is sent to the
  // backend.
  if (!permission) return ReportNotPurchased(productId);
  _module.InitiatePurchase(
      *permission, productId, true,
      {this, [this, productId](Shared<InitiatePurchaseResponse> answer) { OnPurchaseAnswered(productId, *answer); }},
      {this, [this, productId](backend::GSError error) { OnPurchaseFailed(productId, error); }});
  _signalBus.Fire(InitiatePurchaseSignal{productId});
}

void ShopController::OnPurchaseAnswered(int productId, const InitiatePurchaseResponse& response) {
  // Whoever waits for this purchase hears how it ended, whatever the answer holds.
  const auto& details = response.TransactionDetails;
  if (!details) {
    ShopLog.Error("TransactionDetails is null!");
    return ReportNotPurchased(productId);
  }
  if (details->Status.empty()) {
    ShopLog.Error("Status is null or empty!");
    return ReportNotPurchased(productId);
  }
  // Only this status counts as bought. Any other text is reported as not purchased, even though
  // the request itself was answered.
  if (details->Status == InitiatePurchaseResponse::CompletedResult) {
    _character.CheckBalance();
    _transactions.ShowAndDisposeCachedRewards(true);
    // Fired ahead of ApplyDetails, whose update signal can make the promotional popup close. The
    // popup notes the purchase from this signal and passes that on when it closes.
    _signalBus.Fire(ProductPurchasedSignal{.ProductId = productId});
    return ApplyDetails(*details);
  }
  ShopLog.Error("Purchase of product with id {} could not be initiated!", productId);
  // The details are applied after a refusal too, since they may carry a newer purchase count or
  // new requirements.
  ApplyDetails(*details);
  ReportNotPurchased(productId);
}

// The request itself failed, so there are no details to apply; the player gets a notice made from
// the error.
void ShopController::OnPurchaseFailed(int productId, const backend::GSError& error) {
  ShopLog.Error("Purchase of product with id {} could not be initiated!{}", productId, backend::CauseOf(error));
  _signalBus.Fire(ui::NoticePopupSignal::FromError(error));
  ReportNotPurchased(productId);
}

// The product is looked up by the ID inside the details, not by the one that was requested. All
// four parts are in place before the single update signal, so listeners do not see a half-changed
// product.
void ShopController::ApplyDetails(const TransactionDetails& details) {
  const Ref<ProductListing> listing = Listing(details.ProductID);
  if (!listing) return;
  BackendProduct& product = *listing->Product();
  Replace(product.PurchaseCount, details.PurchaseCount, "PurchaseCount");
  Replace(product.ClientFields, details.ClientFields, "ClientFields");
  Replace(product.CancelRequirements, details.CancelRequirements, "CancelRequirements");
  Replace(product.PurchaseRequirements, details.PurchaseRequirements, "PurchaseRequirements");
  _signalBus.Fire(BackendProductUpdatedSignal{listing->Product()});
}

void ShopController::ReportNotPurchased(int productId) {
  // This signal carries the ID as text, so product 42 is reported as "42", whereas
  // ProductPurchasedSignal carries the number.
  _signalBus.Fire(ProductNotPurchasedSignal{std::to_string(productId)});
}

}  // namespace corvane::economy
