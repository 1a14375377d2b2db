/*
 * Puts a sprite on an image once its load ends, in either the main or the override slot. A
 * PendingSprite component on the image's node numbers the requests, so that a slow early load
 * cannot replace a later one.
 */
#include "game/data/assets/show_sprite.h"

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace corvane::data {
namespace {

enum class Slot { Main, Override };

/// Sits beside an image and knows which of the loads for it is the latest.
template <Slot Target>
class PendingSprite final : public engine::Component {
 public:
  Async<> Show(Ref<engine::Image> image, Async<engine::Sprite> load) {
    const int request = ++_latest;
    // Blanks the old picture while waiting; a load that is already done skips this and does not
    // flicker.
    if (!load.IsDone()) Set(*image, {});
    engine::Sprite sprite = co_await load;
    // If request 1 ends after request 2 was made, 1 no longer equals _latest and its sprite is
    // dropped.
    if (request == _latest && image) Set(*image, std::move(sprite));
  }

 private:
  static void Set(engine::Image& image, engine::Sprite sprite) {
    if constexpr (Target == Slot::Main) {
      image.SetSprite(std::move(sprite));
    } else {
      image.SetOverrideSprite(std::move(sprite));
    }
  }

  int _latest = 0;
};

// Each slot has its own component type and so its own count: a main load never cancels an override
// load.
template <Slot Target>
void Show(const Ref<engine::Image>& image, Async<engine::Sprite> sprite) {
  if (image) image->Node().GetOrAddComponent<PendingSprite<Target>>().Show(image, std::move(sprite)).Forget();
}

}  // namespace

void ShowSprite(const Ref<engine::Image>& image, Async<engine::Sprite> sprite) {
  Show<Slot::Main>(image, std::move(sprite));
}

void ShowOverrideSprite(const Ref<engine::Image>& image, Async<engine::Sprite> sprite) {
  Show<Slot::Override>(image, std::move(sprite));
}

}  // namespace corvane::data
