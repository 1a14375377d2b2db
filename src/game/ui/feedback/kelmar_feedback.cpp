/*
 * Points the effects of feedback sequences at scene objects and plays them, with an optional
 * shine. The base class plays and quiets a sequence, and the variants differ in how they choose
 * targets: at each play, once in Awake, after waiting for a guard, or star by star. For star
 * ratings, AssignStars has to come before SetStarRating, which reads its targets.
 */
#include "game/ui/feedback/kelmar_feedback.h"

#include "core/waits.h"
#include "engine/animation/animator.h"
#include "engine/animation/feedback_effects.h"
#include "engine/animation/feedback_sequence.h"
#include "engine/scene/component_type.h"
#include "engine/ui/effects.h"

namespace corvane::ui {

using namespace engine;

namespace {

constexpr double GuardRetrySeconds = 0.5;

}  // namespace

CORVANE_COMPONENT(KelmarFeedback_PilotUpgrade);
CORVANE_COMPONENT(KelmarFeedback_Simple);
CORVANE_COMPONENT(KelmarFeedback_ItemLevelUp);
CORVANE_COMPONENT(KelmarFeedback_GuardUpgrade);
CORVANE_COMPONENT(KelmarFeedback_StarRating);

void KelmarFeedback::Describe(Fields<KelmarFeedback>& f) {
  f("feedbacks", &KelmarFeedback::_feedbacks);
  f("shiny", &KelmarFeedback::_shiny);
  f.Operation("PlayFeedbackEffects", &KelmarFeedback::PlayFeedbackEffects);
}

FeedbackSequence& KelmarFeedback::Feedbacks() const {
  return _feedbacks ? *_feedbacks : *GetComponent<FeedbackSequence>();
}

void KelmarFeedback::PlayFeedbackEffects() {
  Feedbacks().Play();
  if (_shiny) _shiny->Play();
}

void KelmarFeedback::OnDisable() {
  // Does not go through Feedbacks(), which needs a sequence to exist; Quiet accepts having none.
  Quiet(_feedbacks ? _feedbacks : GetComponent<FeedbackSequence>());
}

void KelmarFeedback::Quiet(const Ref<FeedbackSequence>& sequence) {
  if (!sequence) return;
  sequence->Stop();
  sequence->Reset();
}

void KelmarFeedback::AimScales(FeedbackSequence& sequence, Transform& target) {
  for (const auto& effect : sequence.EffectsOf<ScaleEffect>()) effect->Target = target;
}

void KelmarFeedback::AimRotations(FeedbackSequence& sequence, Transform& target) {
  for (const auto& effect : sequence.EffectsOf<RotationEffect>()) effect->Target = target;
}

void KelmarFeedback::AimOneScaleAtEach(FeedbackSequence& sequence, const std::vector<Ref<Transform>>& targets,
                                       float interval) {
  // Quieted first, while the effects still hold their old targets.
  Quiet(sequence);
  auto scales = sequence.EffectsOf<ScaleEffect>();
  // Missing effects are copied from the first, so the sequence needs at least one ScaleEffect.
  // With one effect, three targets and an interval of 0.2, two copies are added and the delays are
  // 0, 0.2 and 0.4. Effects beyond the last target are disabled and lose their target.
  while (scales.size() < targets.size()) {
    scales.push_back(MakeShared<ScaleEffect>(*scales.at(0)));
    sequence.Effects.push_back(scales.back());
  }
  for (std::size_t index = 0; index < scales.size(); ++index) {
    scales[index]->Enabled = index < targets.size();
    scales[index]->Target = index < targets.size() ? targets[index] : nullptr;
    scales[index]->Delay = interval * index;
  }
}

void KelmarFeedback_Simple::Describe(Fields<KelmarFeedback_Simple>& f) {
  f.Base<KelmarFeedback>();
  f("target", &KelmarFeedback_Simple::_target);
}

void KelmarFeedback_Simple::PlayFeedbackEffects() {
  AimScales(Feedbacks(), _target ? *_target : GetTransform());
  KelmarFeedback::PlayFeedbackEffects();
}

void KelmarFeedback_ItemLevelUp::Describe(Fields<KelmarFeedback_ItemLevelUp>& f) {
  f.Base<KelmarFeedback>();
  f("level", &KelmarFeedback_ItemLevelUp::_level).Required();
  f("power", &KelmarFeedback_ItemLevelUp::_power).Required();
}

void KelmarFeedback_ItemLevelUp::Awake() {
  // The order in the sequence decides the roles: the first scale effect goes to the level, the
  // second to the power. With fewer than two, at() throws.
  const auto scales = Feedbacks().EffectsOf<ScaleEffect>();
  scales.at(0)->Target = _level;
  scales.at(1)->Target = _power;
}

void KelmarFeedback_GuardUpgrade::PlayFeedbackEffects() {
  // Ends an earlier wait for the guard, so repeated calls do not each play once it appears.
  StopAllRoutines();
  StartRoutine(PlayOnGuard());
}

Routine KelmarFeedback_GuardUpgrade::PlayOnGuard() {
  Ref<SceneObject> guard;
  while (!(guard = FindGuard())) co_await Delay(GuardRetrySeconds);
  for (const auto& effect : Feedbacks().EffectsOf<AnimationEffect>())
    effect->Target = guard->GetComponentInChildren<Animator>();
  AimRotations(Feedbacks(), guard->GetTransform());
  // Names the base class on purpose: a plain call would reach this class's override and start the
  // routine again.
  KelmarFeedback::PlayFeedbackEffects();
}

void KelmarFeedback_StarRating::Describe(Fields<KelmarFeedback_StarRating>& f) {
  f.Base<KelmarFeedback>();
  f("upgradeStarFeedback", &KelmarFeedback_StarRating::_upgradeStarFeedback).Required();
  f("interval", &KelmarFeedback_StarRating::_starFeedbackInterval);
}

void KelmarFeedback_StarRating::AssignStars(const std::vector<Ref<Transform>>& stars) {
  AimOneScaleAtEach(Feedbacks(), stars, _starFeedbackInterval);
}

void KelmarFeedback_StarRating::SetStarRating(int starCount) {
  Stop();
  const auto stars = Feedbacks().EffectsOf<ScaleEffect>();
  // The star that gets the upgrade effects: index 2 for a count of 3, and index 0 for a count of 0
  // or 1. Its ordinary scale effect is switched off below.
  const int newest = std::max(starCount - 1, 0);
  for (int index = 0; index < std::ssize(stars); ++index) stars[index]->Enabled = index <= starCount && index != newest;

  Transform& star = *stars.at(newest)->Target;
  for (const auto& effect : _upgradeStarFeedback->EffectsOf<PropertyEffect>()) {
    effect->Target = star;
    // The same delay that AssignStars gave this star's scale effect, so the upgrade falls in its
    // turn: 0.4 for index 2 at an interval of 0.2.
    effect->Delay = _starFeedbackInterval * newest;
  }
  PlayFeedbackEffects();
}

void KelmarFeedback_StarRating::PlayFeedbackEffects() {
  KelmarFeedback::PlayFeedbackEffects();
  _upgradeStarFeedback->Play();
}

void KelmarFeedback_StarRating::Stop() {
  Quiet(Feedbacks());
  Quiet(_upgradeStarFeedback);
}

}  // namespace corvane::ui
