/*
 * Fills two text panels of the guard screen, one with the guard's special attack and one with its
 * name, tags, stars and bonuses. Each SetData replaces what the former guard left, so the panels
 * can be reused from guard to guard. The shard standing is optional and decides whether the
 * bonuses are shown alone or compared with the next star.
 */
#include "game/guards/screen/guard_view_information_panel.h"

#include "core/log.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localized_text.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/localization/localization_extension.h"
#include "game/items/i_game_item_service.h"
#include "game/ui/molecules/star_rating_molecule.h"
#include "game/ui/molecules/stats_container.h"

namespace corvane::guards {
namespace {

constexpr Logger SpecialAttackLog("GuardViewSpecialAttackPanel: ");

}  // namespace

CORVANE_COMPONENT(GuardViewSpecialAttackPanel);
CORVANE_COMPONENT(GuardViewInformationPanel);

void GuardViewSpecialAttackPanel::Describe(Fields<GuardViewSpecialAttackPanel>& f) {
  f("attackName", &GuardViewSpecialAttackPanel::_header).Required();
  f("attackDescription", &GuardViewSpecialAttackPanel::_description).Required();
}

void GuardViewSpecialAttackPanel::SetData(const items::ItemData& guard) {
  const std::vector<int>& attacks = guard.GameItemData.CustomAttributes.SpecialAttackIDs;
  SetActive(!attacks.empty());
  if (attacks.empty()) {
    SpecialAttackLog.Warning("No special attacks found");
    // The texts are emptied as well as hidden, so that nothing of the former guard's attack stays
    // bound to them.
    for (const auto& text : {_header, _description}) text->SetText([] { return std::string(); });
    return;
  }
  // Only the first attack is shown, even when the guard lists several.
  data::BindAttack(*_header, attacks.front());
  data::BindAttack(*_description, attacks.front());
}

void GuardViewInformationPanel::Describe(Fields<GuardViewInformationPanel>& f) {
  f("guardName", &GuardViewInformationPanel::_guardName).Required();
  f("tags", &GuardViewInformationPanel::_guardTagsText).Required();
  f("tagsDividerLine", &GuardViewInformationPanel::_tagsDividerLine).Required();
  f("stars", &GuardViewInformationPanel::_stars).Required();
  f("bonuses", &GuardViewInformationPanel::_statsContainer).Required();
}

void GuardViewInformationPanel::SetData(const items::ItemData& guard,
                                        const std::optional<crafting::ShardStanding>& shards) {
  // A guard without an id changes nothing: the panel keeps what it showed before.
  if (!guard.Id) return Log::Error("GuardViewInformationPanel: Guard item data is null!");
  items::ShowItemName(*_guardName, *_catalogue, guard);
  _guardName->SetColor(_assets->GetQualityAssets(guard.GameItemData)->FontColor);
  const std::string tags = _catalogue->GetItemTag(guard);
  _guardTagsText->SetText(tags);
  _guardTagsText->SetActive(!tags.empty());
  _tagsDividerLine->SetActive(!tags.empty());

  // Without a standing the second argument is false, and StarsToShow has to work from the guard
  // alone.
  _stars->SetStarRating(crafting::StarsToShow(guard, shards), shards && shards->HasEnough());
  _stars->Play();
  if (shards && shards->CanUpgrade()) {
    // `Next` is dereferenced here, so CanUpgrade may hold only when there is a next star.
    _statsContainer->PopulateItemStatsComparison(*shards->Next, guard);
  } else {
    _statsContainer->PopulateItemStats(guard);
  }
}

// The name and tags stay; only the stars that SetData set playing and the list of stats need
// ending.
void GuardViewInformationPanel::Clear() {
  _stars->Stop();
  _statsContainer->ClearStats();
}

}  // namespace corvane::guards
