#pragma once

#include <vector>

#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/items/find/find_route.h"

namespace corvane::data {
class UiAssetService;
}

namespace corvane::engine {
class Button;
class Image;
class Label;
}  // namespace corvane::engine

namespace corvane::ui {
class StarRatingMolecule;
}

namespace corvane::items {

/// One row of the find panel. It is reused: filling it sets all that it shows.
class FindPanelObject final : public engine::Component {
 public:
  static void Describe(Fields<FindPanelObject>& f);
  void Construct(Ref<data::UiAssetService> assets);

  void SetData(const FindRoute& route);

 private:
  void Choose(int option);

  Ref<data::UiAssetService> _assets;

  Ref<engine::Image> _headerIcon;
  Ref<engine::Label> _header;
  Ref<engine::Label> _description;
  Ref<ui::StarRatingMolecule> _stars;
  Ref<engine::SceneObject> _lock;
  std::vector<Ref<engine::Button>> _buttons;
  std::vector<Ref<engine::Image>> _indicators;
  // Both by `FindPanelObjectType`.
  std::vector<engine::Sprite> _icons;
  std::vector<engine::Color> _headerColors;

  std::vector<FindRoute::Option> _options;
};

}  // namespace corvane::items
