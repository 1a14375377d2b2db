#pragma once

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/data/data_fwd.h"

namespace corvane::guards {

class EquipmentView;

/// The star rating of the unit on show, with two decimals, in a border of the quality it reaches.
class StarPanel final : public engine::Component {
 public:
  static constexpr const char* RatingParameter = "PLAYER_STAR_RATING";

  static void Describe(Fields<StarPanel>& f);
  void Initialize(Ref<EquipmentView> view) { _equipmentView = std::move(view); }
  void PopulateStarRatingPanel();

 private:
  Ref<engine::LocalizedText> _unitStarRatingLocalize;
  Ref<engine::Image> _starBackgroundBorderImage;
  Ref<EquipmentView> _equipmentView;
  Ref<data::UiAssetService> _uiAssetService;

 public:
  using Services = engine::Injected<&StarPanel::_uiAssetService>;
};

}  // namespace corvane::guards
