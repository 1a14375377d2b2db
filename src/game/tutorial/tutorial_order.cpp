/*
 * Maps the tutorial's settings onto nested structs, an order of features that each hold steps, and
 * loads the whole tree in one call. The quoted names are the keys of the content, so renaming one
 * means changing the settings with it.
 */
#include "game/tutorial/tutorial_order.h"

#include "core/fields.h"
#include "engine/scene/settings.h"

namespace corvane::tutorial {

void TutorialStepData::Describe(Fields<TutorialStepData>& f) {
  f("name", &TutorialStepData::Name).Required();
  f("state", &TutorialStepData::State).Required();
  // From here on the fields are optional and start from the struct's defaults, such as an Empty
  // hook or a false flag.
  f("triggerToActivate", &TutorialStepData::TriggerToActivate);
  f("onActivationTrigger", &TutorialStepData::OnActivationTrigger);
  f("completionTrigger", &TutorialStepData::CompletionTrigger);
  f("onCompletionTrigger", &TutorialStepData::OnCompletionTrigger);
  f("templateId", &TutorialStepData::TemplateId);
  f("useVideo", &TutorialStepData::UseVideo);
  f("freezeTime", &TutorialStepData::FreezeTime);
  f("dontForceLoadState", &TutorialStepData::DontForceLoadState);
  f("saveStepToNextFeature", &TutorialStepData::SaveStepToNextFeature);
  f("dialogue", &TutorialStepData::Dialogue);
}

void TutorialFeature::Describe(Fields<TutorialFeature>& f) {
  f("name", &TutorialFeature::Name).Required();
  // This is the feature's phase, not an index into `steps` below.
  f("step", &TutorialFeature::Step).Required();
  f("savePosition", &TutorialFeature::SavePosition);
  f("steps", &TutorialFeature::Steps);
}

void TutorialOrder::Describe(Fields<TutorialOrder>& f) {
  f("steps", &TutorialOrder::Steps);
}

TutorialOrder TutorialOrder::Load() {
  return engine::LoadSettings<TutorialOrder>("settings/TutorialOrder");
}

}  // namespace corvane::tutorial
