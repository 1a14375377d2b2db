/*
 * Runs a reward popup from its signal to its close. ShowAfter builds the entries and the XP bar,
 * then starts DisplayRewards, which reveals the entries in turn. While that routine runs, the
 * buttons only hurry it; afterwards Dismiss closes with a fade or through Disappear. OnClosed
 * stops the routines, resets their flags, calls the close callback and reports the collection. The
 * flags _processingRewards, _ignoreSkipAnimation and _disappearing decide what a press may do at
 * each stage.
 */
#include "game/ui/rewards/reward_popup.h"

#include <map>
#include <ranges>

#include "core/signal_bus.h"
#include "core/statics.h"
#include "core/waits.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "game/backend/account/i_character_controller.h"
#include "game/economy/rewards/leveling_popup_signal.h"
#include "game/tutorial/model/tutorial_signals.h"
#include "game/ui/animation/ui_animation_sequencer.h"
#include "game/ui/rewards/reward_entry.h"
#include "game/ui/rewards/reward_xp_bar.h"

namespace corvane::ui {

namespace {

using engine::Tween;
using tutorial::TutorialHooks;

constexpr float EmbeddedFadeSeconds = 0.25f;
/// Leaving by its button fades it out over so long.
constexpr float DisappearSeconds = 0.25f;
constexpr std::size_t CentredCount = 9;

Static<std::vector<Ref<RewardPopup>>> popups;

/// From the lowest roll to the highest, and the later of equals first. Experience is left to the bar.
std::vector<Shared<items::Reward>> InOrderOfArrival(const std::vector<Shared<items::Reward>>& rewards) {
  // Equal keys keep their order of insertion, and the reverse walk below turns both orders round.
  // Rolls A 0, B 50, C 0 are stored as B, A, C and come out as C, A, B.
  std::multimap<int, Shared<items::Reward>, std::greater<>> byRoll;
  for (const auto& reward : rewards) {
    const auto currency = reward.As<items::CurrencyReward>();
    if (!reward || (currency && currency->CurrencyType() == items::Currencies::XP)) continue;
    byRoll.emplace(reward->RarityRoll.value_or(0), reward);
  }
  std::vector<Shared<items::Reward>> ordered;
  ordered.reserve(byRoll.size());
  for (const auto& entry : std::views::reverse(byRoll)) ordered.push_back(entry.second);
  return ordered;
}

}  // namespace

CORVANE_COMPONENT(RewardPopup);

void RewardPopup::Describe(Fields<RewardPopup>& f) {
  f.Base<BasePopup>();
  f("rowElementLimit", &RewardPopup::_rowElementLimit);
  f("rewardDelay", &RewardPopup::_rewardDelay);
  f("dontDestroyOnClose", &RewardPopup::_dontDestroyOnClose);
  f("okButton", &RewardPopup::_okButton);
  f("levelUpButton", &RewardPopup::_levelUpButton);
  f("topRow", &RewardPopup::_topRow).Required();
  f("middleRow", &RewardPopup::_middleRow).Required();
  f("bottomRow", &RewardPopup::_bottomRow);
  f("scroll", &RewardPopup::_scroll).Required();
  f("rewardXpBar", &RewardPopup::_rewardXpBar).Required();
  f("uiAnimationSequencer", &RewardPopup::_uiAnimationSequencer);
  f.Operation("OnLevelUpClicked", &RewardPopup::OnLevelUpClicked);
  f.Operation("OnBackgroundClicked", &RewardPopup::OnBackgroundClicked);
}

void RewardPopup::Construct() {
  popups->emplace_back(this);
}

bool RewardPopup::IsOn() {
  // Empty references are dropped first, so that they do not count as open popups.
  std::erase_if(*popups, [](const Ref<RewardPopup>& popup) { return !popup; });
  return !popups->empty();
}

void RewardPopup::ShowAfter(Signal signal, double seconds) {
  _hasReward = true;
  _closeCallback = signal.CloseCallback;
  // Copied rather than moved, because InitializeXpBar still reads the payload from the signal.
  _levelingPayload = signal.LevelingPayload;
  SetActive(true);
  // Held unseen until its time comes.
  if (const auto group = GetComponent<engine::CanvasGroup>(); group && _dontDestroyOnClose) group->SetAlpha(0);
  if (_okButton) _okButton->SetActive(!_levelingPayload);
  if (_levelUpButton) _levelUpButton->SetActive(_levelingPayload.has_value());
  CreateRewards(InOrderOfArrival(signal.Rewards));
  InitializeXpBar(signal);
  StartRoutine(DisplayRewards(seconds));
}

void RewardPopup::CreateRewards(const std::vector<Shared<items::Reward>>& rewards) {
  // With a limit of 4, four rewards stand in the middle row and a fifth makes all of them scroll.
  const bool scrolls = std::ssize(rewards) > _rowElementLimit;
  _scroll->SetActive(scrolls);
  _middleRow->SetActive(!scrolls && !rewards.empty());
  for (const auto& reward : rewards) {
    // Counts the entries made so far, so they alternate: the first, third and fifth go to the top
    // row, the second and fourth to the bottom one.
    const bool goesBelow = _bottomRow && _rewardEntries.size() % 2 == 1;
    const auto& row = !scrolls ? _middleRow : goesBelow ? _bottomRow : _topRow;
    const Ref<RewardEntry> entry = _rewardEntries.emplace_back(_rewardEntryFactory->Create(row));
    entry->SetReward(reward);
    // Each entry shows up only when its turn comes.
    entry->SetActive(false);
  }
}

void RewardPopup::InitializeXpBar(const Signal& signal) {
  const auto& change = signal.XpChangePayload;
  if (!change) {
    _rewardXpBar->Hide();
    return;
  }
  if (const auto& levelUp = signal.LevelingPayload) {
    // After a level-up the new value counts from the start of the new level, so the previous
    // level's span is added to put it on the old bar. With a span of 1000, a new value of 50 and a
    // gain of 200, the bar runs from 850 to 1050.
    const int span = static_cast<int>(_character->PreviousLevelXpRange());
    const int newXp = change->NewXpValue + span;
    // A gain of several levels began below this span.
    const int oldXp = std::max(newXp - change->AddedXpValue, 0);
    _rewardXpBar->Initialize({change->AddedXpValue, oldXp, newXp, span, levelUp->NewLevel - 1, levelUp->NewLevel});
  } else {
    // At the highest level there is no next one, so both ends of the bar show the same number.
    const int level = _character->Level();
    _rewardXpBar->Initialize({change->AddedXpValue, change->OldXpValue, change->NewXpValue, change->NewNextLevelXpValue,
                              level, level == _character->MaxLevel() ? level : level + 1});
  }
  _rewardXpBar->Show();
}

Routine RewardPopup::DisplayRewards(double delay) {
  _processingRewards = true;
  if (delay > 0) co_await DelayUnscaled(delay);
  if (const auto group = GetComponent<engine::CanvasGroup>(); group && _dontDestroyOnClose)
    Tween::Alpha(group, 1, EmbeddedFadeSeconds);
  PlayXp();
  co_await NextFrame();
  _bus->Fire(tutorial::TutorialSignal{TutorialHooks::Rewards_Shown});
  for (std::size_t index = 0; index < _rewardEntries.size(); ++index) {
    _rewardEntries[index]->SetActive(true);
    // The flag is read afresh for each entry. If it is set after the second of five, the third and
    // fourth appear without feedback and the fifth with it.
    _rewardEntries[index]->Appear(!_skipped || index + 1 == _rewardEntries.size());
    // Nine entries stand centred in their rows.
    if (_rewardEntries.size() == CentredCount) _scroll->SetHorizontalNormalizedPosition(0.5f);
    // A wait that has begun keeps its length; hurrying shortens only the waits after it.
    co_await Delay(_skipped ? 0 : _rewardDelay);
  }
  // Cleared after the last entry's wait, so until then a press on a button hurries the reveal and
  // does not close the popup.
  _processingRewards = false;
}

void RewardPopup::PlayXp() {
  // The reveal, a background tap and a dismissal all call this, and the first to find the bar
  // active wins. A hidden bar leaves the flag unset.
  if (_xpAnimating || !_rewardXpBar->IsActiveAndEnabled()) return;
  _xpAnimating = true;
  _rewardXpBar->StartAnimationSequence();
}

bool RewardPopup::IsAnimating() const {
  return _disappearing || (_uiAnimationSequencer && _uiAnimationSequencer->IsPlaying());
}

void RewardPopup::OnBackgroundClicked() {
  if (IsClosing() || _ignoreSkipAnimation || !IsAnimating()) return;
  // The sequencer needs no check here: IsAnimating is true only if it is playing or if Disappear,
  // which returns early without one, has set its flag.
  _uiAnimationSequencer->Stop();
  _uiAnimationSequencer->SetAllToFinalState();
  PlayXp();
}

// The order of the checks matters. A reveal is hurried before anything else, a playing sequencer
// is brought to its end, and only a press that finds both at rest closes the popup.
void RewardPopup::Dismiss() {
  if (_processingRewards) return HurryReveal();
  if (IsClosing() || _ignoreSkipAnimation) return;
  if (IsAnimating()) return OnBackgroundClicked();
  PlayXp();
  if (GetComponent<engine::CanvasGroup>()) return CloseWithFade(DisappearSeconds);
  StartRoutine(Disappear());
}

Routine RewardPopup::Disappear() {
  // Without a fade, the entries leave together, and the popup closes when the longest is over.
  _ignoreSkipAnimation = true;
  if (!_uiAnimationSequencer) {
    CloseNow();
    co_return;
  }
  _uiAnimationSequencer->UIAnimationGroups.clear();
  float longest = 0;
  for (const Ref<RewardEntry>& entry : _rewardEntries) {
    // The conditional yields a temporary, which the reference keeps alive to the end of the if
    // statement. A missing entry gives an empty group and is passed over.
    if (const Ref<UIAnimationGroup>& group = entry ? entry->DisappearAnimationGroup() : Ref<UIAnimationGroup>()) {
      _uiAnimationSequencer->UIAnimationGroups.push_back(group);
      longest = std::max(longest, group->Length());
    }
  }
  co_await NextFrame();
  _disappearing = true;
  _uiAnimationSequencer->PlayAllGroups();
  // With groups of 0.3 and 0.5 seconds and a sequencer delay of 0.1, the wait is 0.6 seconds.
  co_await Delay(_uiAnimationSequencer->Delay + longest);
  _disappearing = false;
  CloseNow();
}

void RewardPopup::OnLevelUpClicked() {
  if (_processingRewards) return HurryReveal();
  if (!_levelingPayload || IsClosing() || _ignoreSkipAnimation) return;
  _bus->Fire(economy::LevelingPopupSignal{*_levelingPayload});
  CloseNow();
}

void RewardPopup::Dispose() {
  // A popup that must outlive its closing only gets the cleanup and is not put through CloseNow.
  if (_dontDestroyOnClose) return OnClosed();
  CloseNow();
}

void RewardPopup::OnClosed() {
  StopAllRoutines();
  // A stopped routine never reaches the lines that clear these flags, so they are cleared here.
  _processingRewards = false;
  _disappearing = false;
  if (_uiAnimationSequencer && _uiAnimationSequencer->IsPlaying()) {
    _uiAnimationSequencer->Stop();
    _uiAnimationSequencer->SetAllToFinalState();
    _uiAnimationSequencer->UIAnimationGroups.clear();
  }
  // The callback is taken out before it runs, so closing again, even from inside it, cannot run it
  // twice. The popup is still listed for IsOn at this point.
  std::exchange(_closeCallback, {})();
  _rewardXpBar->Dispose();
  std::erase(*popups, Ref<RewardPopup>(this));
  // Sent once for each showing, and not at all if nothing was shown. The popup has left the list
  // by now, so listeners that ask IsOn do not count it.
  if (std::exchange(_hasReward, false)) _bus->Fire(tutorial::TutorialSignal{TutorialHooks::Reward_Collected});
}

}  // namespace corvane::ui
