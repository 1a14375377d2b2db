#pragma once

#include <vector>

#include "engine/engine_fwd.h"
#include "engine/scene/template.h"
#include "game/app/base_view.h"
#include "game/economy/model/shop_signals.h"

namespace corvane::economy {

class IShopController;
class ShopProduct;
class ShopTabButton;

/// The shop screen: the tabs, and the tiles of the selected one. Takes `ShopViewLoadParams`.
class ShopView final : public app::BaseView {
 public:
  /// Products that follow each other in a tab and share a size, which stand on one shelf.
  struct Run {
    ClientFields::PrefabTypes Size = ClientFields::PrefabTypes::None;
    std::vector<Shared<BackendProduct>> Products;

    bool operator==(const Run&) const = default;
  };
  /// The tab's products in the order given, a run for each change of size. Only small and large ones are shown.
  static std::vector<Run> RunsOf(const std::vector<Shared<BackendProduct>>& products);

  static void Describe(Fields<ShopView>& f);
  void Construct();

 private:
  /// The shelves and tiles of one size. They are made when a tab first needs them, and reused for the next.
  struct Shelf {
    static void Describe(Fields<Shelf>& f);
    /// Puts the next shelf after those already in use under `parent`.
    Ref<engine::SceneObject> TakeRow(const Ref<engine::SceneObject>& parent);
    ShopProduct& TakeTile(const Ref<engine::SceneObject>& row);
    void Clear();
    /// While the screen is away: lets the last shelf or tile go, and says whether there was one.
    bool LetOneGo();
    /// Makes the next shelf or tile of those let go, cleared as a tab change leaves them; false once all are made.
    bool MakeOne(const Ref<engine::SceneObject>& parent);

    engine::Template Row;
    engine::Template Tile;
    std::vector<Ref<engine::SceneObject>> Rows;
    std::size_t RowsInUse = 0;
    std::vector<Ref<ShopProduct>> Tiles;
    std::size_t InUse = 0;
    /// How many the screen had made when it was last left, to be made again before it is next shown.
    std::size_t RowsWanted = 0;
    std::size_t TilesWanted = 0;
  };

  void OnLoad(const app::ViewData& data) override;
  void OnDispose() override;
  void OnPrepare() override;
  Routine LetShelvesGo();
  Routine MakeShelves();

  void PopulateTabs();
  Ref<ShopTabButton> TabOf(const BackendProduct& product) const;
  Ref<ShopTabButton> FirstStaticTab() const;
  void Select(const Ref<ShopTabButton>& button);
  void FillShelves();
  void CheckTabButtonsVisibility();

  Ref<ShopProduct> TileOf(int productId) const;
  void OnProductExpired(const ProductExpiredSignal& signal);
  void OnProductStartDateFulfilled(const ProductStartDateFulfilledSignal& signal);
  void OnProductUpdated(const BackendProductUpdatedSignal& signal);
  void OnProductRefilled(const ProductRefillTimerElapsedSignal& signal);

  Ref<IShopController> _shop;
  Ref<engine::SceneObject> _tabContent;
  Ref<engine::ScrollView> _scrollRect;
  Ref<engine::SceneObject> _shelves;
  engine::Template _tabButtonPrefab;
  Shelf _small;
  Shelf _large;
  std::vector<Ref<ShopTabButton>> _shopTabButtons;
  Ref<ShopTabButton> _selectedTab;
  /// While the screen is away, making its shelves or letting them go.
  RoutineHandle _shelfWork;
  bool _shelvesAway = false;

 public:
  using Services = engine::Injected<&ShopView::_shop>;
};

}  // namespace corvane::economy
