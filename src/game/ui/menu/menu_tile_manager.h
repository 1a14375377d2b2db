#pragma once

#include <optional>
#include <vector>

#include "core/dependency.h"
#include "engine/engine_fwd.h"
#include "engine/scene/template.h"
#include "game/tutorial/tutorial_fwd.h"
#include "game/ui/menu/menu_tile.h"

namespace corvane::ui {

/// The tiles of a menu: some single ones, then so many copies of others.
struct MenuTileSetup {
  struct DynamicTiles {
    static void Describe(Fields<DynamicTiles>& f);

    engine::Template Tile;
    int Amount = 0;
  };

  static void Describe(Fields<MenuTileSetup>& f);

  std::vector<engine::Template> Tiles;
  std::vector<DynamicTiles> Dynamic;
};

class IUseGeneratedTiles {
 public:
  virtual ~IUseGeneratedTiles() = default;
  /// The tiles are in their rows, and may still claim the focus.
  virtual void UseTiles(const std::vector<Ref<MenuTile>>& tiles) = 0;
};

/// Packs tiles, in order, into the rows of a scroll view's content, and scrolls to the one that has the focus.
///
///     <ScrollColumn with="MenuTileManager" scroll="." containerPrefab="quests/row"><setup tiles="quests/tile"/>...
class MenuTileManager final : public engine::Component {
 public:
  static void Describe(Fields<MenuTileManager>& f);

  /// Makes the tiles of Setup and returns them. Without one, it only scrolls to the focus among the template's rows.
  std::vector<Ref<MenuTile>> Initialize(Ref<IUseGeneratedTiles> tileWatcher = {});
  void Clear();
  std::vector<Ref<MenuTileContainer>> TileContainers() const;

  std::optional<MenuTileSetup> Setup;

 private:
  void Awake() override;
  std::vector<Ref<MenuTile>> Import(const MenuTileSetup& setup) const;
  void Pack(const std::vector<Ref<MenuTile>>& tiles) const;
  void ScrollToFocus() const;

  Lazy<tutorial::IFTUEController> _ftueController;
  engine::Template _containerPrefab;
  Ref<engine::ScrollView> _scroll;
  bool _overrideAutoPopulateOnAwake = false;

 public:
  using Services = engine::Injected<&MenuTileManager::_ftueController>;
};

}  // namespace corvane::ui
