/*
 * Binds the settings of the floating texts to their fields and picks the look for a shot. Critical
 * hits have one look for each kind of shot, while other shots are looked up by id.
 */
#include "game/battle/playback/screen/floating_text_variables.h"

#include "core/fields.h"
#include "engine/scene/codecs.h"
#include "game/battle/flow/model/shot_data.h"

namespace corvane::battle {

void FloatingTextType::Describe(Fields<FloatingTextType>& f) {
  f("offsetX", &FloatingTextType::OffsetX);
  f("offsetY", &FloatingTextType::OffsetY);
  f("size", &FloatingTextType::Size);
  f("color", &FloatingTextType::Color);
  // The only required field of a look; the others keep their defaults when left out, such as size
  // 36 and white.
  f("clip", &FloatingTextType::AnimationClip).Required();
}

void FloatingTextVariables::Describe(Fields<FloatingTextVariables>& f) {
  f("standardShots", &FloatingTextVariables::StandardShots).Required();
  f("specialShots", &FloatingTextVariables::SpecialShots).Required();
  f("standardShotCritical", &FloatingTextVariables::StandardShotCritical).Required();
  f("specialShotCritical", &FloatingTextVariables::SpecialShotCritical).Required();
  f("dodge", &FloatingTextVariables::Dodge).Required();
  f("collector", &FloatingTextVariables::Collector).Required();
  f("stateInfo", &FloatingTextVariables::StateInfo).Required();
  f("collectorCollectAnimation", &FloatingTextVariables::CollectorCollectAnimation).Required();
  f("stateInfoColor", &FloatingTextVariables::StateInfoColor);
  f("healColor", &FloatingTextVariables::HealColor);
}

const FloatingTextType& FloatingTextVariables::GetFloatingTextType(const ShotData& shot) const {
  const bool isSpecial = dynamic_cast<const SpecialShotData*>(&shot) != nullptr;
  // Decided before the lists are read, so a critical shot's id plays no part.
  if (shot.IsCritical) return isSpecial ? SpecialShotCritical : StandardShotCritical;
  const std::vector<FloatingTextType>& looks = isSpecial ? SpecialShots : StandardShots;
  // With three looks, ids 0 to 2 pick their own, while 3 or -1 falls back to index 0. The list
  // needs at least one entry, since `at` throws on an empty one even for the fallback.
  return looks.at(shot.Id >= 0 && shot.Id < std::ssize(looks) ? shot.Id : 0);
}

}  // namespace corvane::battle
