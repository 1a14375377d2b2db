// The tutorial's content: features in order, each a list of steps that start and end on hooks.
#pragma once

#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "game/app/model/states.h"
#include "game/tutorial/dialogue/dialogue_signals.h"
#include "game/tutorial/model/tutorial_hooks.h"
#include "game/tutorial/model/tutorial_signals.h"

namespace corvane::tutorial {

/// One step: the hook that activates it, the one that completes it, the screen it needs and the lines it shows.
struct TutorialStepData {
  static void Describe(Fields<TutorialStepData>& f);

  /// Reported to analytics; "Intro_Video_Step" paces the first video.
  std::string Name;
  /// The screen that this step needs; while it is current, the others are refused.
  app::States State = app::States::None;
  TutorialHooks TriggerToActivate = TutorialHooks::Empty;
  TutorialHooks OnActivationTrigger = TutorialHooks::Empty;
  TutorialHooks CompletionTrigger = TutorialHooks::Empty;
  TutorialHooks OnCompletionTrigger = TutorialHooks::Empty;
  std::string TemplateId;
  bool UseVideo = false;
  /// Game time stands still while the step is active.
  bool FreezeTime = false;
  /// Entering the step does not switch to `State`.
  bool DontForceLoadState = false;
  /// When the step begins, the resume point saved is the next feature.
  bool SaveStepToNextFeature = false;
  std::vector<DialoguePayload> Dialogue;
};

/// A phase of the tutorial. Its name is what the device keeps as the resume point.
struct TutorialFeature {
  static void Describe(Fields<TutorialFeature>& f);

  /// Resuming at the transition resumes at the guard feature, since the transition needs a screen that is gone.
  static constexpr std::string_view CollectionTransition = "TutorialFeature_Collection_Transition";
  static constexpr std::string_view Guard = "TutorialFeature_Guard";

  std::string Name;
  ETutorialState Step = ETutorialState::Formation;
  /// Entering this feature saves it as the resume point.
  bool SavePosition = false;
  std::vector<TutorialStepData> Steps;
};

struct TutorialOrder {
  static void Describe(Fields<TutorialOrder>& f);
  /// assets/settings/TutorialOrder.xml.
  static TutorialOrder Load();

  std::vector<TutorialFeature> Steps;
};

}  // namespace corvane::tutorial
