#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/app/base_view.h"
#include "game/economy/model/shop_signals.h"

namespace corvane::engine {
class ScrollView;
}

namespace corvane::economy {

class IShopController;
class ShopProduct;
class ShopTabButton;

/// The shop screen: the tabs, and the tiles of the selected one. Takes `ShopViewLoadParams`.
class ShopView final : public app::BaseView {
 public:
  static void Describe(Fields<ShopView>& f);
  void Construct(Ref<IShopController> shop);

 private:
  /// The tiles of one size. They are made when a tab first needs them, and reused for the next.
  struct Shelf {
    static void Describe(Fields<Shelf>& f);
    ShopProduct& TakeTile();
    void Clear();

    engine::Template Tile;
    Ref<engine::SceneObject> Content;
    std::vector<Ref<ShopProduct>> Tiles;
    std::size_t InUse = 0;
  };

  void OnLoad(const app::ViewData& data) override;
  void OnDispose() override;

  void PopulateTabs();
  Ref<ShopTabButton> TabOf(const BackendProduct& product) const;
  Ref<ShopTabButton> FirstStaticTab() const;
  void Select(const Ref<ShopTabButton>& button);
  void FillShelves();
  void CheckTabButtonsVisibility();

  Ref<ShopProduct> TileOf(int productId) const;
  void OnProductChanged(int productId);
  void OnProductRefilled(const ProductRefillTimerElapsedSignal& signal);

  Ref<IShopController> _shop;
  Ref<engine::SceneObject> _tabContent;
  Ref<engine::ScrollView> _scrollRect;
  engine::Template _tabButtonPrefab;
  Shelf _small;
  Shelf _large;
  std::vector<Ref<ShopTabButton>> _shopTabButtons;
  Ref<ShopTabButton> _selectedTab;
};

}  // namespace corvane::economy
