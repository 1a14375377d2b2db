/*
 * Supplies the table that pairs each tutorial phase with its name.
 */
#include "game/tutorial/model/tutorial_signals.h"

namespace corvane::tutorial {

// The argument has no name because its value is not used: its type alone picks this overload. The
// result is the same whole table for any phase.
std::span<const EnumEntry> EnumNamesOf(ETutorialState) {
  using enum ETutorialState;
  // Static, because the returned span points into it and must outlive the call. Each row carries
  // its own value, since position and value differ: `None` stands at index 21 but has the value
  // 999. A phase added to the enum needs a row here too, as nothing in this function checks that
  // the table is complete.
  static constexpr EnumEntry Names[] = {{"Formation", Formation},
                                        {"Battle", Battle},
                                        {"Outcome", Outcome},
                                        {"Arena", Arena},
                                        {"Salary", Salary},
                                        {"Home", Home},
                                        {"Source", Source},
                                        {"MenuOverlayCollection", MenuOverlayCollection},
                                        {"Collection", Collection},
                                        {"Hangar", Hangar},
                                        {"HomeQuests", HomeQuests},
                                        {"Quests", Quests},
                                        {"FormationQuest", FormationQuest},
                                        {"OutcomeQuest", OutcomeQuest},
                                        {"HomeDailies", HomeDailies},
                                        {"PlayerLevelup", PlayerLevelup},
                                        {"MenuOverlaySource", MenuOverlaySource},
                                        {"SourceFree", SourceFree},
                                        {"HomeComplete", HomeComplete},
                                        {"CollectionUnlocked", CollectionUnlocked},
                                        {"PackageSelect", PackageSelect},
                                        {"None", None}};
  return Names;
}

}  // namespace corvane::tutorial
