#pragma once

#include "core/core_fwd.h"
#include "engine/engine_fwd.h"
#include "game/backend/backend_fwd.h"
#include "game/economy/rewards/reward_popup_signal.h"
#include "game/ui/popups/base_popup.h"
#include "game/ui/rewards/reward_entry.h"

namespace corvane::ui {

class RewardXPBar;
class UIAnimationSequencer;

/// Reveals what the player has just received, one by one, with the experience gained. It opens for its signal, which
/// `ITransactionController::ShowAndDisposeCachedRewards` fires. Another popup can embed one ("rewards/_list") and
/// call `Show` itself.
class RewardPopup final : public ui::BasePopup {
 public:
  using Signal = economy::RewardPopupSignal;

  static void Describe(Fields<RewardPopup>& f);
  void Construct();

  /// A reward popup exists and has not closed.
  static bool IsOn();

  void Show(Signal signal) { ShowAfter(std::move(signal), 0); }
  /// Lays out the bar and the empty slots now, unseen when it is embedded, and shows them after some seconds of real
  /// time, as `Show` would then.
  void ShowAfter(Signal signal, double seconds);
  /// The entries' disappear animations are playing: a popup without a fade plays them as it closes.
  bool IsAnimating() const;
  /// Entries are still to come.
  bool IsRevealing() const { return _processingRewards; }
  /// A tap on the background: skips the disappear animations to their end. The reveal runs its course; only the OK
  /// and level-up buttons hurry it.
  void OnBackgroundClicked();
  void Dispose() override;

 private:
  void Dismiss() override;
  void OnClosed() override;
  void OnLevelUpClicked();
  /// The remaining entries appear one a frame, and only the last with its feedback.
  void HurryReveal() { _skipped = true; }
  /// The XP bar's sequence, once a popup.
  void PlayXp();
  Routine Disappear();
  void CreateRewards(const std::vector<Shared<items::Reward>>& rewards);
  void InitializeXpBar(const Signal& signal);
  Routine DisplayRewards(double delay);

  Ref<SignalBus> _bus;
  Ref<backend::ICharacterController> _character;
  Ref<RewardEntry::Factory> _rewardEntryFactory;

  /// Up to so many stand in the middle row; more go into the two rows that scroll.
  int _rowElementLimit = 4;
  float _rewardDelay = 0.4f;
  bool _dontDestroyOnClose = false;
  Ref<engine::SceneObject> _okButton;
  Ref<engine::SceneObject> _levelUpButton;
  Ref<engine::SceneObject> _topRow;
  Ref<engine::SceneObject> _middleRow;
  /// Without it, all that scroll stand in the top row.
  Ref<engine::SceneObject> _bottomRow;
  Ref<engine::ScrollView> _scroll;
  Ref<RewardXPBar> _rewardXpBar;
  Ref<UIAnimationSequencer> _uiAnimationSequencer;

  std::vector<Ref<RewardEntry>> _rewardEntries;
  std::optional<backend::CharacterLevelingMessagePayload> _levelingPayload;
  Callback<void()> _closeCallback;
  bool _hasReward = false;
  bool _processingRewards = false;
  bool _skipped = false;
  bool _xpAnimating = false;
  /// Its entries are leaving: taps do nothing.
  bool _ignoreSkipAnimation = false;
  /// The entries' disappear groups run.
  bool _disappearing = false;

 public:
  using Services = engine::Injected<&RewardPopup::_bus, &RewardPopup::_character, &RewardPopup::_rewardEntryFactory>;
};

}  // namespace corvane::ui
