#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/enum_names.h"
#include "game/tutorial/model/tutorial_hooks.h"

namespace corvane::tutorial {

/// The phase of the tutorial, for screens that behave differently during one.
enum class ETutorialState {
  Formation,
  Battle,
  Outcome,
  Arena,
  Salary,
  Home,
  Source,
  MenuOverlayCollection,
  Collection,
  Hangar,
  HomeQuests,
  Quests,
  FormationQuest,
  OutcomeQuest,
  HomeDailies,
  PlayerLevelup,
  MenuOverlaySource,
  SourceFree,
  HomeComplete,
  CollectionUnlocked,
  PackageSelect,
  None = 999,
};

std::span<const EnumEntry> EnumNamesOf(ETutorialState);

/// The only way in which the game reports a hook.
struct TutorialSignal {
  TutorialHooks Trigger = TutorialHooks::Empty;
  /// Whether the tutorial may move between screens on it.
  bool AllowAutomatedViewControl = false;
};

/// Jumps to the first feature of a phase; for tools.
struct SetTutorialStepSignal {
  ETutorialState Feature = ETutorialState::None;
};

/// A new account was created.
struct TutorialAccountCreationStartTutorial {};

/// The tutorial ended before the commander had a name.
struct TutorialSkip {};

struct TutorialAnalyticsData {
  std::string Id;
  std::string Desc;
  std::optional<std::string> Context;
};

}  // namespace corvane::tutorial
