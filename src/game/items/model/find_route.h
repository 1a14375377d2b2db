#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/callback.h"
#include "game/items/model/drop_counter.h"
#include "game/items/model/item_category.h"

namespace corvane::items {

/// The kind of a row of the find panel, which decides its picture and colour.
enum class FindPanelObjectType {
  None,
  ContractEasy,
  ContractMedium,
  ContractHard,
  Challenge,
  Store,
  SourceCommon,
  SourceUnusual,
  SourceRare,
  Dismantle,
};

/// One way to obtain an item: a row of the find panel. Its texts are in the player's language.
struct FindRoute {
  struct Option {
    std::string Term;
    bool IsEnabled = true;
    Callback<void()> Action;
  };

  FindPanelObjectType Type = FindPanelObjectType::None;
  std::string Header;
  std::string Description;
  /// One or two.
  std::vector<Option> Options;
  std::optional<int> Stars;
  std::vector<ItemCategory> DismantleCategories;
  bool IsLocked = false;
  /// The drop counter whose running out turns the first option off while the row is shown.
  std::optional<EResetDropCounterTable> FollowedTable;
};

}  // namespace corvane::items
