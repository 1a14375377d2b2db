/*
 * Shows whole quest lines as tiles, difficulty buttons and a lore panel. Data comes in through
 * SetData(), SetVisualState() and Show(), and taps go out to the QuestView or, from the lore
 * panel, as a signal on the bus. A tile keeps the view and line of its last SetData(), and its
 * taps act on those.
 */
#include "game/quests/screens/quest_line_widgets.h"

#include <fmt/format.h>

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localized_text.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "game/data/localization/localization_extension.h"
#include "game/data/localization/terms.h"
#include "game/quests/screens/quest_view.h"
#include "game/quests/service/i_quest_service.h"
#include "game/tutorial/widgets/i_tutorial_highlight.h"
#include "game/ui/header/header_signals.h"

namespace corvane::quests {

CORVANE_COMPONENT(QuestLineTile);
CORVANE_COMPONENT(QuestDifficultyButton);
CORVANE_COMPONENT(QuestDifficultySelector);
CORVANE_COMPONENT(QuestLineLorePanel);

void QuestLineTile::Describe(Fields<QuestLineTile>& f) {
  f("picture", &QuestLineTile::_picture).Required();
  f("title", &QuestLineTile::_title).Required();
  f("unlockPanel", &QuestLineTile::_unlockPanel).Required();
  f("lockedPanel", &QuestLineTile::_lockedPanel).Required();
  f("infoPanel", &QuestLineTile::_infoPanel).Required();
  f("stars", &QuestLineTile::_stars).Required();
  f("progress", &QuestLineTile::_progress).Required();
  f("tutorialHighlight", &QuestLineTile::_tutorialHighlight);
  f.Operation("EnterQuestLine", &QuestLineTile::EnterQuestLine);
  f.Operation("UnlockQuestLine", &QuestLineTile::UnlockQuestLine);
}

// Has to run before the tile can be tapped, since both tap handlers go through _view and _data.
void QuestLineTile::SetData(QuestView& view, const QuestLineTileData& line) {
  _view = Ref<QuestView>(view);
  _data = line;
  _picture->SetSprite(view.PictureOf(line));
  _title->SetText(line.LocaName);
  // Exactly one of the three panels shows. An unlocked line gets the info panel whatever
  // ReadyToUnlock says; a locked one gets the unlock panel when it is ready and the locked panel
  // when it isn't.
  _unlockPanel->SetActive(!line.Unlocked && line.ReadyToUnlock);
  _lockedPanel->SetActive(!line.Unlocked && !line.ReadyToUnlock);
  _infoPanel->SetActive(line.Unlocked);
  // The calls are nested so that the line's name and its stage fraction, such as 3 of 10, fill the
  // same text.
  data::BindFraction(data::BindString(*_progress, data::Tags::VALUE, engine::Verbatim(line.LocaName)), line.Stage,
                     line.StageTotal);
  data::BindFraction(*_stars, line.Stars, line.StarsTotal);
  // Called with false as well, so a tile that is handed another line loses the highlight.
  if (_tutorialHighlight) _tutorialHighlight->Enable(line.Id == IQuestService::TUTORIAL_QUEST_ID);
}

void QuestLineTile::EnterQuestLine() {
  _view->EnterQuestLine(_data);
}

void QuestLineTile::UnlockQuestLine() {
  // The tap doesn't wait for the unlock, and the tile doesn't learn its outcome from here.
  _view->UnlockQuestLine(_data.Id).Forget();
}

void QuestDifficultyButton::Describe(Fields<QuestDifficultyButton>& f) {
  f("whenActive", &QuestDifficultyButton::_whenActive).Required();
  f("whenEnabled", &QuestDifficultyButton::_whenEnabled).Required();
  f("whenDisabled", &QuestDifficultyButton::_whenDisabled).Required();
}

// Shows a single look as long as an active difficulty is also enabled: active and enabled gives
// the active look, enabled alone the enabled one, and neither the disabled one.
void QuestDifficultyButton::Show(QuestDifficultyState state) {
  _whenActive->SetActive(state.Active);
  _whenEnabled->SetActive(state.Enabled && !state.Active);
  _whenDisabled->SetActive(!state.Enabled);
}

void QuestDifficultySelector::Describe(Fields<QuestDifficultySelector>& f) {
  f("easy", &QuestDifficultySelector::_easy).Required();
  f("medium", &QuestDifficultySelector::_medium).Required();
  f("hard", &QuestDifficultySelector::_hard).Required();
}

void QuestDifficultySelector::SetVisualState(const QuestDifficultySelectorData& data) {
  _easy->Show(data.Easy);
  _medium->Show(data.Medium);
  _hard->Show(data.Hard);
}

void QuestLineLorePanel::Describe(Fields<QuestLineLorePanel>& f) {
  f("teaser", &QuestLineLorePanel::_teaser).Required();
  f("header", &QuestLineLorePanel::_header).Required();
  f("story", &QuestLineLorePanel::_story).Required();
  f.Operation("Backstep", &QuestLineLorePanel::Backstep);
}

void QuestLineLorePanel::SetData(const QuestLineTileData& line) {
  _teaser->SetTerm(LoreTerm(line, "LorePreview"));
  _header->SetTerm(LoreTerm(line, "LoreHeader"));
  _story->SetTerm(LoreTerm(line, "LoreBody"));
}

std::string QuestLineLorePanel::LoreTerm(const QuestLineTileData& line, std::string_view part) {
  return fmt::format("Quests/QuestLine/{}/{}", line.Id, part);
}

void QuestLineLorePanel::Backstep() {
  // The panel doesn't hide itself here; it leaves the step back to whoever listens for the
  // header's signal.
  _bus->Fire(ui::HeaderBackstepClickSignal{});
}

}  // namespace corvane::quests
