/*
 * Runs the salary screen: the list of ranks, the bar of clips, the pending rewards and the claim
 * button. Opening it subscribes to the controller and asks for the table; the table's event builds
 * the rows and then requests the details, and their event fills the clips, the rewards and the
 * freeze state. Claims, lost ranks and a finished timer lead back to the details request, so
 * drawing has one path. Rows are rebuilt with the table and merely updated with the details.
 */
#include "game/economy/salary/salary_view.h"

#include "core/codec.h"
#include "core/log.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "game/backend/account/i_character_controller.h"
#include "game/battle/flow/model/battle_summary.h"
#include "game/data/localization/localization_extension.h"
#include "game/economy/salary/i_salary_controller.h"
#include "game/economy/salary/salary_rank.h"
#include "game/economy/salary/salary_segment.h"
#include "game/economy/salary/salary_service.h"
#include "game/ui/header/header_signals.h"
#include "game/ui/label_timer.h"
#include "game/ui/layout/container_screen_aligner.h"
#include "game/ui/molecules/arena_position_label.h"

namespace corvane::economy {
namespace {

std::string DurationText(int seconds) {
  // ClipSpan picks both the unit and the amount; the unit is itself a term and is localized before
  // it goes into the sentence.
  const TermedSpan span = ClipSpan(seconds);
  return engine::Localize("Interface/Salary/clipDuration",
                          {{"AMOUNT", std::to_string(span.Amount)}, {"TIME_UNIT", engine::Localize(span.Term)}});
}

}  // namespace

CORVANE_COMPONENT(SalaryView);

void SalaryView::Describe(Fields<SalaryView>& f) {
  f.Base<BaseView>();
  f("playerPositionLabel", &SalaryView::_playerPositionLabel).Required();
  f("rewardTimerLabel", &SalaryView::_rewardTimerLabel).Required();
  f("collectButton", &SalaryView::_collectButton).Required();
  f("contentRewards", &SalaryView::_contentRewards).Required();
  f("contentRanks", &SalaryView::_contentRanks).Required();
  f("contentClips", &SalaryView::_contentClips).Required();
  f("containerScreenAligner", &SalaryView::_containerScreenAligner).Required();
  f("rankRow", &SalaryView::_rankRow).Required();
  f("clipSlot", &SalaryView::_clipSlot).Required();
  f.Operation("Claim", &SalaryView::Claim);
}

void SalaryView::OnLoad(const app::ViewData&) {
  SetActive(true);
  _salary->CheckBalance();
  _playerPositionLabel->SetData();
  // The handlers are attached before the table is requested, because that request raises its event
  // before it returns.
  _salary->OnSalaryRewardTableReceived += {this, &SalaryView::OnTableReceived};
  _salary->OnSalaryDetailsReceived += {this, &SalaryView::OnDetailsReceived};
  _salary->OnSalaryDetailsFailed += {this, &SalaryView::OnDetailsFailed};
  _salary->OnClaimSalaryReceived += {this, &SalaryView::OnClaimed};
  _character->OnCharacterChanged += {this, &SalaryView::ShowRanks};
  backend::ScriptMessage_PLAYER_ATTACKED::Listener() += {this, &SalaryView::OnPlayerAttacked};
  // The next clip is full: what it pays is the backend's to say.
  _rewardTimerLabel->OnTimerComplete += {this, [this] { _salary->GetSalaryRewardDetails(false); }};
  // This builds the rows and sends the details request before the next line runs, so the list is
  // reset to its top with its rows in place.
  _salary->GetSalaryRewardTable();
  static_cast<engine::RectTransform&>(_contentRanks->GetTransform()).SetAnchoredPosition({0, 0});
  FadeIn();
  Bus().Fire(ui::HeaderBackstepSignal{"Common/Salary", {this, [this] { GoTo(app::States::Salary); }}});
}

void SalaryView::OnDispose() {
  // The controller, the character and the listener are shared with others, so the handlers are
  // taken off here. A later visit adds them again and would otherwise be called twice.
  _salary->OnSalaryRewardTableReceived.RemoveAll(*this);
  _salary->OnSalaryDetailsReceived.RemoveAll(*this);
  _salary->OnSalaryDetailsFailed.RemoveAll(*this);
  _salary->OnClaimSalaryReceived.RemoveAll(*this);
  _character->OnCharacterChanged.RemoveAll(*this);
  backend::ScriptMessage_PLAYER_ATTACKED::Listener().RemoveAll(*this);
  _rewardTimerLabel->OnTimerComplete.RemoveAll(*this);
  _rewardTimerLabel->TerminateTimer();
  _contentClips->DestroyChildren();
  _containerScreenAligner->Dispose();
  // The table's rows are made anew at each visit: they go while the screen is away.
  for (const auto& row : std::exchange(_rows, {})) row->Node().Destroy();
}

void SalaryView::OnTableReceived() {
  // The old rows are removed immediately, so the container does not hold both sets while the new
  // ones are added. Emptying _rows first also restarts the index below at 0.
  for (const auto& row : std::exchange(_rows, {})) row->Node().DestroyNow();
  for (const Clipsegment& segment : _service->Segments()) {
    // The row's position in the table is its index, which SalaryRank uses for the emblem and the
    // name.
    const int index = static_cast<int>(_rows.size());
    _rows.emplace_back(engine::Instantiate<SalaryRank>(_rankRow, _contentRanks))->SetSegment(segment, index);
  }
  // The rows have to know whether they hold the player's rank before the search below can find the
  // right one.
  ShowRanks();
  _collectButton->SetInteractable(CanClaim());
  // Only a new table brings the player's row into view: a change of the wallet must not move the list.
  const auto own = std::ranges::find_if(_rows, [](const auto& row) { return row->IsInPlayerRange(); });
  if (own != _rows.end())
    _containerScreenAligner->AlignVerticalTween(
        Ref<engine::RectTransform>(static_cast<engine::RectTransform&>((*own)->GetTransform())));
  // The request comes last, so the rows exist when the details arrive and ShowRanks has something
  // to update.
  _salary->GetSalaryRewardDetails(false);
}

void SalaryView::OnDetailsReceived() {
  // Old rewards are cleared even when the details are null, so nothing stale stays beside a
  // disabled button.
  _contentRewards->DestroyChildren();
  _collectButton->SetInteractable(CanClaim());
  // The copy keeps this record alive while it is drawn, even if the controller replaces its own
  // pointer.
  const Shared<PlayerSalaryDetails> details = _salary->RewardsDetails();
  if (!details) return;
  ShowClips(*details);
  _elements->Create(ToRewards(details->TotalRewards), _contentRewards);
  ShowRanks();
  IsLoadingCompleted = true;
}

void SalaryView::OnDetailsFailed() {
  // The player has seen the notice. The screen shows what it has, the ranks at least, and can be left or opened again.
  if (IsLoadingCompleted) return;
  // This draws the details still held from earlier. Without any it returns before it ends the
  // loading state, which is why the flag is set again below.
  OnDetailsReceived();
  IsLoadingCompleted = true;
}

void SalaryView::OnClaimed() {
  // The held details are already trimmed by the claim, so the bar changes at once and the fresh
  // answer follows.
  _salary->GetSalaryRewardDetails(true);
}

void SalaryView::OnPlayerAttacked(const backend::ScriptMessage& message) {
  const auto battle = TryFromJson<battle::BattleSummary>(message.Data);
  if (!battle) return Log::Error("SalaryView: {}", battle.error().what());
  // The rank counts as lost when the attacker won and had the higher rank number before. An
  // attacker at 80 who beats a defender at 50 triggers the refresh; one at 30 does not.
  const bool lostRank =
      battle->WinningPlayerID == battle->Attacker.PlayerID && battle->Attacker.RankBefore > battle->Defender.RankBefore;
  if (!lostRank) return;
  _playerPositionLabel->SetData();
  _salary->GetSalaryRewardDetails(false);
}

bool SalaryView::CanClaim() const {
  return _salary->RewardsDetails() && IsClaimable(*_salary->RewardsDetails());
}

void SalaryView::Claim() {
  // The state can change after the button was last updated, so the condition is checked again at
  // the tap.
  if (CanClaim()) _salary->ClaimSalary();
}

void SalaryView::ShowClips(const PlayerSalaryDetails& details) {
  const auto& table = _salary->SalaryDetails();
  // The number of slots comes from the table, not from the details. Without it the bar is left as
  // it was.
  if (!table || !table->ClipDetails) return;
  _contentClips->DestroyChildren();
  const std::string duration = DurationText(_service->ClipDuration());
  Shared<Clip> filling;
  for (int slot = 0; slot < std::ssize(table->ClipDetails->Clips); ++slot) {
    const auto widget = engine::Instantiate<SalarySegment>(_clipSlot, _contentClips);
    // With 6 slots in the table and 4 unlocked, slots 0 to 3 show clips and 4 and 5 show the lock.
    if (slot >= details.ClipsUnlockedByPlayer) {
      widget->ShowLocked(duration);
      continue;
    }
    // The player's list can be shorter than the unlocked count, and a slot beyond its end is drawn
    // empty.
    const Shared<Clip> clip = slot < std::ssize(details.Clips) ? details.Clips[slot] : nullptr;
    if (clip && !clip->IsFull()) filling = clip;
    widget->ShowOwned(clip, duration);
  }
  // The timer's whole block is hidden when no clip is filling, so no old countdown remains on
  // show.
  _rewardTimerLabel->Node().GetParent()->SetActive(static_cast<bool>(filling));
  if (filling) _rewardTimerLabel->Timer().SetTimer(filling->TimeToFill);
}

void SalaryView::ShowRanks() {
  const auto& details = _salary->RewardsDetails();
  // Without details the rows still mark the player's rank, but get no freeze and so show none of
  // its buttons.
  const auto freeze = details ? std::optional(FreezeSummaryOf(*details)) : std::nullopt;
  for (const auto& row : _rows) row->SetClipDetails(_character->Rank(), freeze);
}

}  // namespace corvane::economy
