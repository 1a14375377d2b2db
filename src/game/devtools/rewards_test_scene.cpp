// The reward-preview scene: the arrow keys step through the first armour item of each star rating.
#include <algorithm>

#include "core/container.h"
#include "engine/input/input.h"
#include "engine/scene/component_type.h"
#include "engine/scene/context.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/items/i_game_item_service.h"
#include "game/ui/molecules/item_preview.h"

namespace corvane::devtools {
namespace {

/// Binds nothing of its own: the scene's other installers bring the catalogue and cloud sync.
class RewardsInstaller_TEST final : public engine::Installer {
 public:
  static constexpr int HighestRating = 6;

  static void Describe(Fields<RewardsInstaller_TEST>& f) {
    f("itemPreview", &RewardsInstaller_TEST::_itemPreview).Required();
  }
  void InstallBindings(Container&) override {}

 private:
  void Start() override {
    // Until this runs `_catalogue` is null, which `Update` checks for before it reads the items.
    _catalogue = _resolvedCatalogue;
    _sync->InitializeAsync().Forget();
  }

  void Update() override {
    const engine::Input& input = engine::Input::Current();
    // Left is tested first, so it wins when both keys go down in the same frame.
    if (input.WasPressed(engine::Key::Left)) {
      // The rating stays within 1 to 6: Left at 1 and Right at 6 change nothing, but still set the
      // preview again.
      if (_starRating >= 2) --_starRating;
    } else if (input.WasPressed(engine::Key::Right)) {
      if (_starRating < HighestRating) ++_starRating;
    } else {
      // Without a key press the preview is left alone, so nothing is set until the first one. As
      // the rating starts at 1, a first Right shows rating 2.
      return;
    }
    if (!_catalogue) return;
    const std::vector<items::GSItem>& all = _catalogue->GameItems();
    // Takes the first match in catalogue order.
    const auto armour = std::ranges::find_if(all, [this](const items::GSItem& item) {
      return item.StarRating == _starRating && item.Category() == items::ItemCategory::Armour;
    });
    // A rating without armour gives a default item, which replaces the one shown before.
    const items::GSItem item = armour != all.end() ? *armour : items::GSItem{};
    _itemPreview->SetItem({.Id = item.ItemID, .Level = 1, .Count = 1, .GameItemData = item});
  }

  Ref<items::IGameItemService> _resolvedCatalogue;
  Ref<data::ICloudSyncController> _sync;
  Ref<items::IGameItemService> _catalogue;
  Ref<ui::ItemPreview> _itemPreview;
  int _starRating = 1;

 public:
  using Services = engine::Injected<&RewardsInstaller_TEST::_resolvedCatalogue, &RewardsInstaller_TEST::_sync>;
};

}  // namespace

CORVANE_COMPONENT(RewardsInstaller_TEST);

}  // namespace corvane::devtools
