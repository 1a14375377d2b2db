/*
 * Draws one row of the rank list and handles its two buttons. SetSegment fills the fixed part
 * once: range, name, emblem and rewards. SetClipDetails can run again whenever the rank or the
 * freeze changes, and must come after it because it compares both with the stored segment. The
 * buttons do no work of their own: one fires the signal that opens the freeze popup, the other
 * claims through the controller.
 */
#include "game/economy/salary/salary_rank.h"

#include <fmt/format.h>

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_codecs.h"
#include "game/data/assets/show_sprite.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/localization/localization_extension.h"
#include "game/economy/salary/i_salary_controller.h"
#include "game/economy/salary/salary_signals.h"

namespace corvane::economy {

CORVANE_COMPONENT(SalaryRank);

std::string SalaryRankTerm(int index) {
  return fmt::format("Packages/SalaryRank/{}", index);
}

void SalaryRank::Describe(Fields<SalaryRank>& f) {
  f("content", &SalaryRank::_content).Required();
  f("rank", &SalaryRank::_rank).Required();
  f("rankRange", &SalaryRank::_rankRange).Required();
  f("rankName", &SalaryRank::_rankName).Required();
  f("background", &SalaryRank::_background).Required();
  f("defaultColor", &SalaryRank::_defaultColor);
  f("lockedColor", &SalaryRank::_lockedColor);
  f("currentColor", &SalaryRank::_currentColor);
  f("lockNowButton", &SalaryRank::_lockNowButton).Required();
  f("currentlyLocked", &SalaryRank::_currentlyLocked).Required();
  f("collectButton", &SalaryRank::_collectButton).Required();
  f("clipsRemaining", &SalaryRank::_clipsRemaining).Required();
  f.Operation("OpenFreezePopup", &SalaryRank::OpenFreezePopup);
  f.Operation("Collect", &SalaryRank::Collect);
}

void SalaryRank::SetSegment(const Clipsegment& segment, int index) {
  _segment = segment;
  // A segment of a single rank shows one number, so 7 to 7 gives "7" and 4 to 10 gives "4-10".
  _rankRange->SetText(segment.From == segment.To ? std::to_string(segment.From)
                                                 : fmt::format("{}-{}", segment.From, segment.To));
  _rankName->SetTerm(SalaryRankTerm(index));
  data::ShowOverrideSprite(_rank, _assets->GetRank(index));
  _elements->Create(ToRewards(PayOf(segment)), _content);
}

void SalaryRank::SetClipDetails(int playerRank, const std::optional<FreezeSummary>& freeze) {
  _isInPlayerRange = Contains(_segment, playerRank);
  // The row is locked by the rank at which the salary was frozen, which can differ from the
  // player's rank now. Frozen at 40 and now at 60, the row 31-50 is locked while the row holding
  // 60 is the current one.
  const bool isLocked = freeze && freeze->Clips > 0 && Contains(_segment, freeze->Rank);
  // The player's own row keeps the current sprite even when it is also the locked one.
  _background->SetSprite(_isInPlayerRange ? _currentColor : isLocked ? _lockedColor : _defaultColor);
  // A freeze with clips left hides this button on the player's row as well, so a second freeze is
  // not offered.
  _lockNowButton->SetActive(_isInPlayerRange && freeze && freeze->Clips < 1);
  // isLocked implies that freeze has a value, so the dereference here and in the next line is
  // covered.
  _currentlyLocked->SetActive(isLocked && !freeze->HasFullClip);
  _collectButton->SetActive(isLocked && freeze->HasFullClip);
  if (isLocked) data::BindCount(*_clipsRemaining, freeze->Clips);
}

void SalaryRank::OpenFreezePopup() {
  _signalBus->Fire(OpenSalaryFreezePopupSignal{_segment});
}

void SalaryRank::Collect() {
  _salary->ClaimSalary();
}

}  // namespace corvane::economy
