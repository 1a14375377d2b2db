#pragma once

#include <vector>

#include "engine/ui/ui_component.h"
#include "game/tutorial/model/tutorial_signals.h"

namespace corvane::ui {

class MenuTileContainer;

/// The root of a tile that a MenuTileManager packs into rows.
class MenuTile final : public engine::UiComponent {
 public:
  /// The share of a row, in percent.
  enum class ESize { Fill_33 = 33, Fill_50 = 50, Fill_66 = 66, Fill_100 = 100 };

  static void Describe(Fields<MenuTile>& f);

  ESize Size = ESize::Fill_100;
  /// The menu opens scrolled to this tile, unless another is marked as that of the tutorial's current phase.
  bool IsFocus = false;
  Ref<MenuTileContainer> Container;
};

/// Marks an object as the one of a tutorial phase: while that phase runs, a tile menu opens scrolled to the tile that
/// carries it.
class UsedInTutorialState final : public engine::Component {
 public:
  static void Describe(Fields<UsedInTutorialState>& f);
  tutorial::ETutorialState State() const { return _state; }
  /// For tiles made from one template, which learn their phase with what they show.
  void Mark(tutorial::ETutorialState state) { _state = state; }

 private:
  tutorial::ETutorialState _state = tutorial::ETutorialState::None;
};

/// One row of tiles. Its template gives it a Row or a Column, which sizes them.
class MenuTileContainer final : public engine::UiComponent {
 public:
  static bool HasCapacity(int capacity, MenuTile::ESize size);

  /// False when the tile does not fit.
  bool TryAddTile(MenuTile& tile);
  std::vector<Ref<MenuTile>> Tiles() const { return GetComponentsInChildren<MenuTile>(engine::Inactive::Include); }

 private:
  int _capacity = 0;
};

}  // namespace corvane::ui
