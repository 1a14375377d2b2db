/*
 * Feeds a notification counter with the number of collectable calendar rewards. The value is
 * worked out from the controller at each request and not stored here; the subscriptions only tell
 * the base when to check it again.
 */
#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "game/app/i_feature_controller.h"
#include "game/backend/model/character_payloads.h"
#include "game/challenges/calendar/i_calendar_controller.h"
#include "game/ui/notification_counter.h"

namespace corvane::challenges {

/// Counts the calendar's rewards that can be collected: none while the calendar is locked.
class UncollectedCalendarRewardsCounter final : public ui::NotificationCounter {
 public:
  static void Describe(Fields<UncollectedCalendarRewardsCounter>& f) { f.Base<NotificationCounter>(); }

  int Value() const override {
    // An inactive feature gives 0 even if the controller has rewards to collect.
    return _features->FeatureActive(CalendarFeature) ? _calendar->CollectableRewardsCount() : 0;
  }

 private:
  void OnInitialize() override {
    _calendar->OnGetCalendarRewardsReceived += {this, &NotificationCounter::CheckValues};
    _calendar->OnCollectCalendarRewardReceived += {this, &NotificationCounter::CheckValues};
    // A level-up is watched besides the calendar's own events, since the value also depends on
    // whether the feature is active.
    Bus().Subscribe<backend::CharacterLeveledUpSignal>({this, &NotificationCounter::CheckValues});
  }

  Ref<ICalendarController> _calendar;
  Ref<app::IFeatureController> _features;

 public:
  using Services =
      engine::Injected<&UncollectedCalendarRewardsCounter::_calendar, &UncollectedCalendarRewardsCounter::_features>;
};

CORVANE_COMPONENT(UncollectedCalendarRewardsCounter);

}  // namespace corvane::challenges
