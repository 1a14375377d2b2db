#pragma once

#include <map>
#include <vector>

#include "core/shared.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/items/model/reward.h"

namespace corvane::economy {

/// The panel of what the chosen source can drop, with each item's chance. Its pages turn by themselves.
class SourceFeaturedItems final : public engine::Component {
 public:
  static void Describe(Fields<SourceFeaturedItems>& f);

  /// `chances` are in per cent, by rarity; an item without one shows none.
  void SetItems(std::vector<Shared<items::ItemReward>> items, std::map<int, float> chances);
  /// These wrap around.
  void NextPage() { LoadPage(_page < _lastPage ? _page + 1 : 0); }
  void PreviousPage() { LoadPage(_page > 0 ? _page - 1 : _lastPage); }
  void LoadPage(int page);

 private:
  void Awake() override;
  void Update() override;
  void ShowPage(int page);

  /// Its children are the tiles of a page, each with a `FeaturedRewardEntry` and a label named "chance".
  Ref<engine::SceneObject> _tiles;
  /// A toggle for each page lies within it.
  Ref<engine::SceneObject> _pager;
  float _timerAutoSwitch = 5;

  std::vector<Ref<engine::Toggle>> _pages;
  std::vector<Shared<items::ItemReward>> _items;
  std::map<int, float> _chances;
  int _page = 0;
  int _lastPage = 0;
  float _timer = 0;
};

}  // namespace corvane::economy
