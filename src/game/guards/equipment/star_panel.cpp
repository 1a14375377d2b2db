/*
 * Reads the star rating of the equipment view's current unit and writes it to a localized text and
 * a border material. Initialize has to supply the view first; without a view or a unit the rating
 * is 0.
 */
#include "game/guards/equipment/star_panel.h"

#include <cmath>

#include "core/format.h"
#include "engine/scene/component_type.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/localization/localization_extension.h"
#include "game/data/localization/localization_helper.h"
#include "game/guards/equipment/equipment_view.h"

namespace corvane::guards {

CORVANE_COMPONENT(StarPanel);

void StarPanel::Describe(Fields<StarPanel>& f) {
  f("unitStarRatingLocalize", &StarPanel::_unitStarRatingLocalize).Required();
  f("starBackgroundBorderImage", &StarPanel::_starBackgroundBorderImage).Required();
}

void StarPanel::PopulateStarRatingPanel() {
  const Shared<Unit> unit = _equipmentView ? _equipmentView->CurrentUnit() : nullptr;
  const float rating = unit ? unit->StarRating() : 0;
  // The quality goes by whole stars, cut and not rounded: 3.75 shows as 3.75 but takes the border
  // of 3.
  const auto quality = _uiAssetService->GetQualityAssetsOfRating(static_cast<int>(std::trunc(rating)));
  data::BindString(*_unitStarRatingLocalize, RatingParameter,
                   FormatNumber(rating, "F2", data::LocalizationHelper::CurrentCulture()));
  // Without a quality for the rating, the border keeps its last material.
  if (quality) _starBackgroundBorderImage->SetMaterial(quality->Material);
}

}  // namespace corvane::guards
