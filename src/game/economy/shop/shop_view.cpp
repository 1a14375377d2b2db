/*
 * Shows the shop's tabs and, under them, the products of the selected tab in rows of equal tile
 * size. OnLoad makes the tab buttons once, and from then on each change of tab goes through
 * Select, which empties both shelf pools and refills them. In each pool the objects below the
 * in-use counters are on display and the rest wait for reuse. OnDispose and OnPrepare take the
 * pools down and build them again a few objects per frame, under one routine handle, so that the
 * two jobs do not overlap. Product signals are passed to the tile that carries the product.
 */
#include "game/economy/shop/shop_view.h"

#include <algorithm>

#include "core/log.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/ui/scroll_view.h"
#include "game/economy/model/shop_view_load_params.h"
#include "game/economy/shop/shop_product.h"
#include "game/economy/shop/shop_tab_button.h"
#include "game/ui/header/header_signals.h"

namespace corvane::economy {
namespace {

constexpr Logger ViewLog("ShopView: ");
/// Shelves and tiles made or let go in one frame while the screen is away, so that no frame of a switch pays for all.
constexpr int ShelfObjectsPerFrame = 2;

}  // namespace

CORVANE_COMPONENT(ShopView);

// A skipped product does not split a run: Small, null, Small, Large, Small gives three runs, of 2,
// 1 and 1 products.
std::vector<ShopView::Run> ShopView::RunsOf(const std::vector<Shared<BackendProduct>>& products) {
  using enum ClientFields::PrefabTypes;
  std::vector<Run> runs;
  for (const auto& product : products) {
    if (!product) {
      ViewLog.Error("Product is null!");
      continue;
    }
    if (!product->ClientFields) {
      ViewLog.Error("ClientFields missing for product {}", product->StudioName);
      continue;
    }
    const auto size = product->ClientFields->PrefabType();
    if (size == None) {
      ViewLog.Error("Prefab type: {} => ignoring...", EnumName(size));
      continue;
    }
    if (size == Banner) {
      ViewLog.Warning("Product prefab type is Banner => ignoring...");
      continue;
    }
    if (size != Small && size != Large) {
      ViewLog.Error("Unknown prefab type: {} => ignoring...", std::to_underlying(size));
      continue;
    }
    if (runs.empty() || runs.back().Size != size) runs.push_back({size, {}});
    runs.back().Products.push_back(product);
  }
  return runs;
}

void ShopView::Shelf::Describe(Fields<Shelf>& f) {
  f("row", &Shelf::Row).Required();
  f("tile", &Shelf::Tile).Required();
}

Ref<engine::SceneObject> ShopView::Shelf::TakeRow(const Ref<engine::SceneObject>& parent) {
  if (RowsInUse == Rows.size()) Rows.push_back(engine::Instantiate(Row, parent));
  const Ref<engine::SceneObject> row = Rows[RowsInUse++];
  // Small and large rows share one parent, and a reused row still has its place from the last tab.
  // Moving each to the end as it is taken puts the rows in the order of the runs, even when the
  // sizes alternate.
  row->SetAsLastSibling();
  row->SetActive(true);
  return row;
}

ShopProduct& ShopView::Shelf::TakeTile(const Ref<engine::SceneObject>& row) {
  if (InUse == Tiles.size()) Tiles.push_back(engine::Instantiate<ShopProduct>(Tile, row));
  ShopProduct& tile = *Tiles[InUse++];
  // A pooled tile may still hang under the row of an earlier tab, or under the first row, where
  // MakeOne puts them all.
  tile.Node().SetParent(row);
  tile.Node().SetAsLastSibling();
  return tile;
}

// Puts everything in use back into the pool without destroying it. Both counters end at zero, so
// the next tab takes rows and tiles from the front again.
void ShopView::Shelf::Clear() {
  for (; InUse > 0; --InUse) Tiles[InUse - 1]->Clear();
  for (; RowsInUse > 0; --RowsInUse) Rows[RowsInUse - 1]->SetActive(false);
}

// Expects a cleared shelf, since it shortens the pools without touching the in-use counters. The
// tiles hang under the rows, so all of them go before the first row does.
bool ShopView::Shelf::LetOneGo() {
  if (!Tiles.empty()) {
    Tiles.back()->Node().Destroy();
    Tiles.pop_back();
    return true;
  }
  if (Rows.empty()) return false;
  Rows.back()->Destroy();
  Rows.pop_back();
  return true;
}

// Rows come first because a tile needs a parent. With 2 rows and 5 tiles wanted, it makes two
// hidden rows, then five tiles under the first of them, and the eighth call returns false.
bool ShopView::Shelf::MakeOne(const Ref<engine::SceneObject>& parent) {
  if (Rows.size() < RowsWanted) {
    Rows.push_back(engine::Instantiate(Row, parent));
    Rows.back()->SetActive(false);
    return true;
  }
  if (Tiles.size() >= TilesWanted || Rows.empty()) return false;
  Tiles.push_back(engine::Instantiate<ShopProduct>(Tile, Rows.front()));
  Tiles.back()->Clear();
  return true;
}

void ShopView::Describe(Fields<ShopView>& f) {
  f.Base<BaseView>();
  f("tabContent", &ShopView::_tabContent).Required();
  f("scrollRect", &ShopView::_scrollRect).Required();
  f("shelves", &ShopView::_shelves).Required();
  f("tabButtonPrefab", &ShopView::_tabButtonPrefab).Required();
  f("small", &ShopView::_small).Required();
  f("large", &ShopView::_large).Required();
}

void ShopView::Construct() {
  Bus().Subscribe(this, &ShopView::OnProductRefilled);
  Bus().Subscribe<BackendProductUpdatedSignal>({this, &ShopView::OnProductUpdated});
  Bus().Subscribe(this, &ShopView::OnProductExpired);
  Bus().Subscribe(this, &ShopView::OnProductStartDateFulfilled);
}

void ShopView::OnLoad(const app::ViewData& data) {
  // Whatever is not made again by now is made as the tab needs it.
  _shelfWork.Stop();
  _shelvesAway = false;
  SetActive(true);
  if (_shopTabButtons.empty()) PopulateTabs();
  FadeIn();
  Bus().Fire(ui::HeaderBackstepSignal{"Common/Shop", {this, [this] { GoTo(app::States::Shop); }}});

  const auto* params = std::any_cast<ShopViewLoadParams>(&data);
  // The cast yields null when the data holds anything but ShopViewLoadParams. That, a missing
  // product and a product that no tab lists all lead to the first static tab.
  const Ref<ShopTabButton> wanted = params && params->SelectedProduct ? TabOf(*params->SelectedProduct) : nullptr;
  // OnDispose leaves no tab selected, so this fills the shelves even if it is the tab that was
  // open last time.
  Select(wanted ? wanted : FirstStaticTab());
}

void ShopView::OnDispose() {
  // Must come before the shelves are let go: it empties them and passes the tab being left to
  // CheckProductsSeen.
  Select(nullptr);
  // The shelves go while the screen is away, and come again, as many as before, while the screen before it fades out.
  _shelfWork.Stop();
  for (Shelf* shelf : {&_small, &_large}) {
    // The screen may be left again before its shelves are all back. If 12 tiles were wanted and 4
    // are made, the maximum keeps 12.
    shelf->RowsWanted = std::max(shelf->RowsWanted, shelf->Rows.size());
    shelf->TilesWanted = std::max(shelf->TilesWanted, shelf->Tiles.size());
  }
  _shelvesAway = true;
  _shelfWork = StartRoutine(LetShelvesGo());
}

void ShopView::OnPrepare() {
  // The shelves are rebuilt once for each time they were let go; a repeated call neither restarts
  // nor doubles the work.
  if (!_shelvesAway) return;
  _shelfWork.Stop();
  _shelvesAway = false;
  _shelfWork = StartRoutine(MakeShelves());
}

Routine ShopView::LetShelvesGo() {
  bool more = true;
  while (more) {
    co_await NextFrame();
    // The `||` stops at the first shelf that still had something, so each step destroys one
    // object, the large ones first. Seven objects take four frames: 2, 2, 2 and 1.
    for (int i = 0; more && i < ShelfObjectsPerFrame; ++i) more = _large.LetOneGo() || _small.LetOneGo();
  }
}

Routine ShopView::MakeShelves() {
  bool more = true;
  while (more) {
    co_await NextFrame();
    for (int i = 0; more && i < ShelfObjectsPerFrame; ++i) more = _small.MakeOne(_shelves) || _large.MakeOne(_shelves);
  }
}

void ShopView::PopulateTabs() {
  for (const ShopTab& tab : _shop->Tabs()) {
    const auto button = engine::Instantiate<ShopTabButton>(_tabButtonPrefab, _tabContent);
    button->SetButton(tab, {this, [this, button] { Select(button); }});
    _shopTabButtons.push_back(button);
  }
  // No tab is selected yet on the first load, so this sets the look of the buttons without filling
  // any shelf.
  CheckTabButtonsVisibility();
}

// The first tab in order that lists the product's client case, or null when none does.
Ref<ShopTabButton> ShopView::TabOf(const BackendProduct& product) const {
  const std::string clientCase = product.ClientFields ? product.ClientFields->ClientCase : "";
  if (clientCase.empty()) ViewLog.Error("Load params client case is null or empty!");
  for (const auto& button : _shopTabButtons) {
    const auto& cases = button->Tab().ClientCaseList;
    if (std::ranges::find(cases, clientCase, &ShopTabClientCase::ClientCase) != cases.end()) return button;
  }
  return nullptr;
}

// A static tab stays in view even without products, which makes it a usable fallback. It may
// therefore lead to empty shelves.
Ref<ShopTabButton> ShopView::FirstStaticTab() const {
  for (const auto& button : _shopTabButtons) {
    if (button->Tab().Visibility() == ShopTabVisibility::Static) return button;
  }
  return nullptr;
}

// Null means no tab: the shelves are emptied and nothing is filled. Choosing the current tab again
// does nothing, so its tiles and scroll position stay.
void ShopView::Select(const Ref<ShopTabButton>& button) {
  if (button == _selectedTab) return;
  // The member is replaced before the shelves are filled, because FillShelves reads the new tab
  // from it.
  if (const auto left = std::exchange(_selectedTab, button)) {
    left->SetHighlighted(false);
    _shop->CheckProductsSeen(left->Tab());
  }
  _small.Clear();
  _large.Clear();
  if (!button) return;
  button->SetHighlighted(true);
  FillShelves();
  _scrollRect->SetVerticalNormalizedPosition(1);
}

void ShopView::FillShelves() {
  // RunsOf has dropped null products and every size but Small and Large, so the products can be
  // dereferenced here and anything not Large is Small.
  for (const Run& run : RunsOf(_shop->ProductsOf(_selectedTab->Tab()))) {
    Shelf& shelf = run.Size == ClientFields::PrefabTypes::Large ? _large : _small;
    const Ref<engine::SceneObject> row = shelf.TakeRow(_shelves);
    for (const auto& product : run.Products) {
      shelf.TakeTile(row).SetProduct(product->ProductID, _shop->ProductSeen(product->ProductID));
    }
  }
}

void ShopView::CheckTabButtonsVisibility() {
  for (const auto& button : _shopTabButtons) {
    const bool hasProducts = _shop->TabHasVisibleProducts(button->Tab());
    button->SetHasProducts(hasProducts);
    // If the fallback is this same tab, Select returns at once; if there is no static tab, the
    // selection and the shelves are emptied.
    if (!hasProducts && button == _selectedTab) Select(FirstStaticTab());
  }
}

Ref<ShopProduct> ShopView::TileOf(int productId) const {
  for (const Shelf* shelf : {&_large, &_small}) {
    for (const auto& tile : shelf->Tiles) {
      if (tile->ProductID() == productId) return tile;
    }
  }
  return nullptr;
}

void ShopView::OnProductExpired(const ProductExpiredSignal& signal) {
  // The tile is told first, because the check below may switch tabs and clear it.
  if (const auto tile = TileOf(signal.ProductId)) tile->OnProductExpired(signal.ProductId);
  CheckTabButtonsVisibility();
}

void ShopView::OnProductStartDateFulfilled(const ProductStartDateFulfilledSignal& signal) {
  if (const auto tile = TileOf(signal.ProductId)) tile->OnProductStartDateFulfilled(signal.ProductId);
  CheckTabButtonsVisibility();
}

void ShopView::OnProductUpdated(const BackendProductUpdatedSignal& signal) {
  if (!signal.GSProduct) return ViewLog.Error("GSProduct is null!");
  CheckTabButtonsVisibility();
  // Looked up after the check, which may have filled the shelves with another tab's products.
  if (const auto tile = TileOf(signal.GSProduct->ProductID)) return tile->UpdateProduct();
  ViewLog.Warning("Updated product appears to not be a shop product (productId:{}, {}) => ignoring...",
                  signal.GSProduct->ProductID, signal.GSProduct->StudioName);
}

void ShopView::OnProductRefilled(const ProductRefillTimerElapsedSignal& signal) {
  if (const auto tile = TileOf(signal.ProductId)) tile->OnPurchaseCountUpdated();
}

}  // namespace corvane::economy
