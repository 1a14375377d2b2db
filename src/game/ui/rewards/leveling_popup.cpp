/*
 * Presents a level-up: it credits the rewards, shows the level and its unlock, and lists the
 * rewards after a delay. Show starts all of this and keeps the level for OnClosed. IsRevealing
 * spans both the delay and the embedded list's own reveal, so a caller can tell when the rewards
 * are out.
 */
#include "game/ui/rewards/leveling_popup.h"

#include "core/signal_bus.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/app/i_feature_controller.h"
#include "game/app/review_app_notice.h"
#include "game/data/assets/show_sprite.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/localization/localization_helper.h"
#include "game/economy/model/balance_signals.h"
#include "game/tutorial/model/tutorial_signals.h"
#include "game/ui/rewards/reward_banner.h"
#include "game/ui/rewards/reward_popup.h"

namespace corvane::ui {

namespace {

constexpr std::string_view TitleLocaTag = "Interface/Leveling/Unlock/Title";
constexpr std::string_view NameLocaTag = "Interface/Leveling/Unlock/Name";
constexpr std::string_view IconLocaTag = "Interface/Leveling/Unlock/Icon";
/// It leaves as it came.
constexpr float LeaveSeconds = 0.25f;

// Level 9 under NameLocaTag gives "Interface/Leveling/Unlock/Name/9".
std::string TermOf(std::string_view root, int level) {
  return std::string(root) + "/" + std::to_string(level);
}

}  // namespace

CORVANE_COMPONENT(LevelingPopup);

void LevelingPopup::Describe(Fields<LevelingPopup>& f) {
  f.Base<BasePopup>();
  f("levelText", &LevelingPopup::_levelText).Required();
  f("levelTextGlow", &LevelingPopup::_levelTextGlow).Required();
  f("rewardPopup", &LevelingPopup::_rewardPopup).Required();
  f("rewardBanner", &LevelingPopup::_rewardBanner).Required();
  f("footer", &LevelingPopup::_footer).Required();
  f("unlock", &LevelingPopup::_unlock).Required();
  f("featureIcon", &LevelingPopup::_featureIcon).Required();
  f("featureCaption", &LevelingPopup::_featureCaption).Required();
  f("featureName", &LevelingPopup::_featureName).Required();
  f("audioClip", &LevelingPopup::_audioClip);
  f("rewardDelay", &LevelingPopup::_rewardDelay);
}

void LevelingPopup::Show(Signal signal) {
  _level = signal.Payload.NewLevel;
  SetActive(true);
  _rewardBanner->SetStyle(RewardBanner::Style::LevelUp);
  std::vector<items::CurrencyReward> currencies;
  for (const auto& [key, amount] : signal.Payload.Rewards) currencies.emplace_back(key, static_cast<int>(amount));
  // The balance is credited at once, not when the delayed list appears, so closing the popup early
  // does not lose the rewards.
  _bus->Fire(economy::IncrementBalanceTransactionSignal{currencies, true});
  RewardPopup::Signal list;
  for (const auto& currency : currencies) list.Rewards.emplace_back(Share(currency));
  // Set before the routine starts, so that IsRevealing is already true during the delay.
  _rewardsDue = true;
  StartRoutine(ShowRewardsLater(std::move(list)));
  _levelText->SetText(data::LocalizationHelper::FormatLevel(_level));
  _levelTextGlow->SetText(_levelText->Text());
  ShowUnlocks(_level);
  _audio->PlayEffect(_audioClip);
  _bus->Fire(tutorial::TutorialSignal{tutorial::TutorialHooks::Player_Leveled});
}

Routine LevelingPopup::ShowRewardsLater(RewardPopup::Signal rewards) {
  co_await Delay(_rewardDelay);
  _rewardPopup->Show(std::move(rewards));
  // Cleared only after the list's Show, so that IsRevealing passes from this flag to the list
  // without a gap.
  _rewardsDue = false;
}

bool LevelingPopup::IsAnimating() const {
  return _rewardPopup->IsAnimating();
}

bool LevelingPopup::IsRevealing() const {
  return _rewardsDue || _rewardPopup->IsRevealing();
}

// Names the feature opened at this level, or else the next one. If level 7 opens nothing and the
// next feature comes at 9, the caption gets 9 and the name and icon use the terms for 9. If 7 does
// open one, the title term for 7 is used and the caption is hidden.
void LevelingPopup::ShowUnlocks(int level) {
  const bool unlockedNow = _features->IsFeatureUnlockedOnLevelUp(level);
  const int featureLevel = unlockedNow ? level : _features->GetLevelForNextFeatureUnlock(level);
  _unlock->SetActive(featureLevel >= level);
  // A feature level below the current one means there is nothing to announce, so the block stays
  // hidden.
  if (featureLevel < level) return;
  // A feature to come names its level above its name; one unlocked now shows its title alone.
  _featureCaption->SetActive(!unlockedNow);
  _featureCaption->SetParameter("AMOUNT", std::to_string(featureLevel));
  _featureName->SetTerm(TermOf(unlockedNow ? TitleLocaTag : NameLocaTag, featureLevel));
  // The icon term's translation is itself the key by which the asset service finds the sprite.
  data::ShowOverrideSprite(_featureIcon,
                           _assets->GetFeatureUnlockIcon(engine::Localize(TermOf(IconLocaTag, featureLevel))));
}

void LevelingPopup::Dismiss() {
  // Set before the fade begins, so that OnClosed finds it however soon the popup closes.
  _dismissed = true;
  CloseWithFade(LeaveSeconds);
}

void LevelingPopup::OnClosed() {
  // Only a close that went through Dismiss leads to the review notice; any other way of closing
  // skips it.
  if (_dismissed) app::ReviewAppNotice::ShowIfDue(*_bus, _level);
}

}  // namespace corvane::ui
