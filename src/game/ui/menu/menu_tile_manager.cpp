/*
 * Turns a MenuTileSetup into tiles and spreads them over rows in a scroll view. Initialize runs
 * the steps in a fixed order: Import creates the tiles, Pack moves them into rows, the watcher may
 * adjust them, and ScrollToFocus picks the row to centre on. The rows are not stored but looked up
 * in the scroll view each time, so those from the template count as well.
 */
#include "game/ui/menu/menu_tile_manager.h"

#include "engine/scene/component_type.h"
#include "engine/ui/scroll_view.h"
#include "game/tutorial/i_ftue_controller.h"

namespace corvane::ui {

CORVANE_COMPONENT(MenuTileManager);

void MenuTileSetup::DynamicTiles::Describe(Fields<DynamicTiles>& f) {
  f("tile", &DynamicTiles::Tile).Required();
  f("amount", &DynamicTiles::Amount);
}

void MenuTileSetup::Describe(Fields<MenuTileSetup>& f) {
  f("tiles", &MenuTileSetup::Tiles);
  f("dynamicTiles", &MenuTileSetup::Dynamic);
}

void MenuTileManager::Describe(Fields<MenuTileManager>& f) {
  f("containerPrefab", &MenuTileManager::_containerPrefab).Required();
  f("scroll", &MenuTileManager::_scroll).Required();
  f("setup", &MenuTileManager::Setup);
  f("overrideAutoPopulateOnAwake", &MenuTileManager::_overrideAutoPopulateOnAwake);
}

void MenuTileManager::Awake() {
  // With the override set, nothing happens until someone calls Initialize, which leaves time to
  // fill Setup first.
  if (!_overrideAutoPopulateOnAwake) Initialize();
}

std::vector<Ref<MenuTile>> MenuTileManager::Initialize(Ref<IUseGeneratedTiles> tileWatcher) {
  std::vector<Ref<MenuTile>> tiles;
  if (Setup) {
    tiles = Import(*Setup);
    Pack(tiles);
    if (tileWatcher) tileWatcher->UseTiles(tiles);
  }
  // Comes after the watcher, because the focus flags and tutorial marks are read here.
  ScrollToFocus();
  return tiles;
}

void MenuTileManager::Clear() {
  for (const Ref<MenuTileContainer>& row : TileContainers()) row->Node().DestroyNow();
}

std::vector<Ref<MenuTileContainer>> MenuTileManager::TileContainers() const {
  return _scroll->GetComponentsInChildren<MenuTileContainer>(engine::Inactive::Include);
}

std::vector<Ref<MenuTile>> MenuTileManager::Import(const MenuTileSetup& setup) const {
  std::vector<engine::Template> sources = setup.Tiles;
  for (const auto& [tile, amount] : setup.Dynamic) {
    // A negative amount counts as 0; converted to size_t as it is, it would become a huge number
    // of copies.
    sources.insert(sources.end(), static_cast<std::size_t>(std::max(amount, 0)), tile);
  }
  std::vector<Ref<MenuTile>> tiles;
  tiles.reserve(sources.size());
  for (const engine::Template& source : sources) {
    tiles.push_back(engine::Instantiate<MenuTile>(source, _scroll->Content()));
  }
  return tiles;
}

void MenuTileManager::Pack(const std::vector<Ref<MenuTile>>& tiles) const {
  const auto rows = TileContainers();
  Ref<MenuTileContainer> row = rows.empty() ? nullptr : rows.back();
  for (const Ref<MenuTile>& tile : tiles) {
    // Only the latest row is tried, which keeps the tiles in order: sizes 66, 50 and 33 give one
    // row with 66 and one with 50 and 33, although 33 would have fitted the first.
    if (row && row->TryAddTile(*tile)) continue;
    row = engine::Instantiate<MenuTileContainer>(_containerPrefab, _scroll->Content());
    // This cannot fail for the sizes of ESize: a new row has used 0, and the largest tile takes
    // 100.
    row->TryAddTile(*tile);
  }
}

void MenuTileManager::ScrollToFocus() const {
  const auto rows = TileContainers();
  if (rows.empty()) return;
  const auto ftue = _ftueController.TryGet();
  // The state None is left out, or each marker that was never given a phase would match it.
  const bool guided = ftue && ftue->TutorialIsInProgress() && ftue->TutorialState() != tutorial::ETutorialState::None;

  Ref<MenuTileContainer> focus = rows.front();
  Ref<MenuTileContainer> tutorialFocus;
  for (const Ref<MenuTileContainer>& row : rows) {
    for (const Ref<MenuTile>& tile : row->Tiles()) {
      // Where several tiles claim the focus, the last row wins; with no claim it stays the first
      // row.
      if (tile->IsFocus) focus = row;
      const auto marker = tile->GetComponent<UsedInTutorialState>();
      if (guided && marker && marker->State() == ftue->TutorialState()) tutorialFocus = row;
    }
  }
  // Rows just added have to be laid out before the scroll view can centre on one of their
  // rectangles.
  _scroll->Content()->RebuildLayout();
  _scroll->CenterOn((tutorialFocus ? tutorialFocus : focus)->GetRect());
}

}  // namespace corvane::ui
