#include "engine/assets/catalogue.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "game/data/assets/show_sprite.h"

namespace corvane::ui {

using namespace engine;

namespace {

/// Loads its image's picture only when the object first shows.
class LoadAddressableSprite final : public Component {
 public:
  using Requires = Components<Image>;
  static void Describe(Fields<LoadAddressableSprite>& f) { f("address", &LoadAddressableSprite::_address).Required(); }

 private:
  void Awake() override { data::ShowOverrideSprite(GetComponent<Image>(), Assets().LoadSprite(_address)); }

  std::string _address;
};

}  // namespace

CORVANE_COMPONENT(LoadAddressableSprite);

}  // namespace corvane::ui
