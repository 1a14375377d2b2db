/*
 * Shows the badge and name of the salary segment for a rank, and gives the object one of three
 * looks. SetLook applies a look at once and TweenTo moves to it over TweenSeconds; both take their
 * values from AppearanceOf, so they end in the same state.
 */
#include "game/ui/rewards/reward_arena_rank.h"

#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "game/data/assets/show_sprite.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/economy/i_salary_service.h"

namespace corvane::ui {

namespace {

struct Appearance {
  float Scale;
  float Alpha;
};

Appearance AppearanceOf(RewardArenaRank::Look look) {
  // Indexed by the enum's value, so the rows must keep the order of Look: Faded is 1 and gives
  // scale 0.75 and alpha 0.5.
  constexpr Appearance ByLook[] = {{0.5f, 0}, {0.75f, 0.5f}, {1, 1}};
  return ByLook[static_cast<int>(look)];
}

}  // namespace

CORVANE_COMPONENT(RewardArenaRank);

void RewardArenaRank::Describe(Fields<RewardArenaRank>& f) {
  f("rankText", &RewardArenaRank::_rankText).Required();
  f("rankImage", &RewardArenaRank::_rankImage).Required();
}

void RewardArenaRank::SetRankVisual(int rank) {
  // The salary service is optional; without it the index is -1, and the name is blank if that
  // index has no translation.
  const int index = _salary ? _salary->IndexOfRank(rank) : -1;
  data::ShowSprite(_rankImage, _assets->GetRank(index));
  _rankText->SetText(
      engine::Localization::Get().Translate("Packages/SalaryRank/" + std::to_string(index)).value_or(""));
}

void RewardArenaRank::SetLook(Look look) {
  GetTransform().SetLocalScale(glm::vec3(AppearanceOf(look).Scale));
  GetComponent<engine::CanvasGroup>()->SetAlpha(AppearanceOf(look).Alpha);
}

void RewardArenaRank::TweenTo(Look look) {
  engine::Tween::Scale(this, AppearanceOf(look).Scale, TweenSeconds);
  engine::Tween::Alpha(this, AppearanceOf(look).Alpha, TweenSeconds);
}

}  // namespace corvane::ui
