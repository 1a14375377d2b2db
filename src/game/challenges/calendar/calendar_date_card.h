/*
 * Declares the two nested cards of a calendar day: the date card owns the label and its colours,
 * and refers to one reward card for each track. Both are filled through Initialize, which the view
 * calls for strip rows and featured copies alike.
 */
#pragma once

#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/ui/recycling_list_item.h"
#include "game/challenges/calendar/calendar_day.h"
#include "game/ui/ui_fwd.h"

namespace corvane::challenges {

class CalendarView;

/// One track's half of a day card.
class CalendarRewardCard final : public engine::Component {
 public:
  static void Describe(Fields<CalendarRewardCard>& f);
  // The view and day.Rewards must not be null, as both are dereferenced. It may run many times on
  // one card, so it sets each overlay and border on or off.
  void Initialize(Ref<CalendarView> view, const CalendarDay& day, bool isPass, bool featured);

 private:
  void Select();
  void Collect();

  Ref<ui::ItemPreview> _itemPreview;
  Ref<engine::Image> _rewardFrame;
  Ref<engine::SceneObject> _collectButton;
  Ref<engine::SceneObject> _selectedBorder;
  Ref<engine::SceneObject> _completedOverlay;
  Ref<engine::SceneObject> _expiredOverlay;
  Ref<engine::SceneObject> _noBattlePassOverlay;
  engine::Color _borderCollectColor;
  engine::Color _featuredBorderColor;

  Ref<CalendarView> _calendarView;
  CalendarSelection _place;
  // Null when the track has no reward on this day.
  Shared<items::Reward> _reward;
};

/// A day with its two rewards: a row of the strip, or a featured day's copy beside it.
class CalendarDateCard final : public engine::RecyclingListItem {
 public:
  static void Describe(Fields<CalendarDateCard>& f);
  void Initialize(Ref<CalendarView> view, const CalendarDay& day, bool featured);

 private:
  struct Look {
    engine::Color Background;
    engine::Color Text;

    static void Describe(Fields<Look>& f);
  };

  Ref<CalendarRewardCard> _basicRewardCard;
  Ref<CalendarRewardCard> _battlePassRewardCard;
  Ref<engine::Label> _dateText;
  Ref<engine::Image> _dateLabelBackground;
  // Valid days use the collect or completed look, the others the featured or pending one.
  Look _collectLook, _completedLook, _featuredLook, _pendingLook;
};

}  // namespace corvane::challenges
