/*
 * Shows the calendar challenges as a horizontal row of day columns with a row of day headers that
 * scrolls along with it. `SetColumns` keeps a pointer to the caller's vector and has both lists
 * refill their items; both call `InitItemCallback`, which picks a column or a header by the type
 * of the item it is given. A column clones its card template as often as the day needs and hands
 * each clone its card data, from which `ChallengeContainer::Refresh` sets what the card shows. The
 * vector is not copied, so it has to stay alive and in place until `SetColumns` is given another
 * one or null.
 */
#include "game/challenges/calendar_challenges/challenge_columns.h"

#include <algorithm>
#include <array>

#include "core/text.h"
#include "core/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/data/localization/localization_helper.h"
#include "game/ui/label_timer.h"

namespace corvane::challenges {
namespace {

namespace chrono = std::chrono;

// In the order of `weekday::c_encoding()`, which counts from Sunday as 0, because `SetDay` uses
// that number as the index: 3 gives "Wednesday_Full".
constexpr std::array WeekdayTerms{"Sunday_Full",   "Monday_Full", "Tuesday_Full", "Wednesday_Full",
                                  "Thursday_Full", "Friday_Full", "Saturday_Full"};

// Cuts the time of day off, so differences against it count from the midnight that began the
// current UTC day.
chrono::sys_days TodayUtc() {
  return chrono::floor<chrono::days>(Time::Now());
}

}  // namespace

CORVANE_COMPONENT(ChallengeContainerColumn);
CORVANE_COMPONENT(ChallengeContainerListView);
CORVANE_COMPONENT(ChallengeDayContainer);
CORVANE_COMPONENT(ChallengeContainer);

std::string FillFraction(std::string_view emote, std::string_view nominator, std::string_view denominator) {
  // The places are filled here, not by the localization, which would empty them.
  std::string text = engine::Localization::Get().Find("Parameter/EmojiFraction").value_or("");
  text = ReplaceAll(text, "{[EMOTE]}", emote);
  text = ReplaceAll(text, "{[AMOUNT_NOMINATOR]}", nominator);
  // An empty emote or denominator leaves a gap where its place was, and the trim removes the gap
  // at either end. If the term is not found the text is empty from the start, and so is the
  // result.
  return Trim(ReplaceAll(text, "{[AMOUNT_DENOMINATOR]}", denominator));
}

void ChallengeContainerColumn::Describe(Fields<ChallengeContainerColumn>& f) {
  f.Base<RecyclingListItem>();
  f("cardTemplate", &ChallengeContainerColumn::_template).Required();
  f("container", &ChallengeContainerColumn::_container).Required();
  f("padding", &ChallengeContainerColumn::_padding);
}

void ChallengeContainerColumn::Awake() {
  RecyclingListItem::Awake();
  // The template only serves as the model for the clones and for their height, so it must not show
  // up as a card itself.
  _template->SetActive(false);
}

void ChallengeContainerColumn::Initialize(const VisualData& column) {
  const float s = _padding;
  const float h = _template->GetComponent<engine::RectTransform>()->Height();
  const auto count = column.Entries.size();
  // One padding on top, then a card and a padding for each entry. With a padding of 10 and a
  // template 100 high, three cards give 10 + 110 * 3 = 340, and a day without cards gives 10.
  const float height = s + (h + s) * static_cast<float>(count);
  _container->SetHeight(height);
  // The item's own height has to match the container's, since `SetContentHeight` reads it from
  // here to find the tallest column.
  GetRect().SetHeight(height);
  while (_entries.size() < count) _entries.push_back(engine::Clone(*_template, _container->Node()));
  // Runs over all the clones, not just those in use: a column reused for a shorter day still owns
  // the surplus ones, and they must be hidden.
  for (std::size_t k = 0; k < _entries.size(); ++k) {
    auto& card = *_entries[k]->GetComponent<engine::RectTransform>();
    // Card k starts below k cards and k + 1 paddings. With the numbers above, cards 0, 1 and 2 lie
    // at -10, -120 and -230; x stays as the template has it.
    card.SetAnchoredPosition({card.AnchoredPosition().x, -(s + static_cast<float>(k) * (h + s))});
    _entries[k]->SetActive(k < count);
    if (k < count) _entries[k]->Initialize(column.Entries[k]);
  }
}

void ChallengeContainerListView::Describe(Fields<ChallengeContainerListView>& f) {
  f.Base<RecyclingList>();
  f("dList", &ChallengeContainerListView::_dList).Required();
}

void ChallengeContainerListView::Awake() {
  HorizontalRecyclingListView::Awake();
  // Both lists share one handler and one row number, so row n of the headers describes the same
  // day as row n of the columns.
  ItemCallback = {this, &ChallengeContainerListView::InitItemCallback};
  _dList->ItemCallback = {this, &ChallengeContainerListView::InitItemCallback};
}

void ChallengeContainerListView::OnEnable() {
  HorizontalRecyclingListView::OnEnable();
  // Taken off again in `OnDisable`, so that switching the view off and on does not leave the
  // handlers registered twice.
  View().OnValueChanged += {this, &ChallengeContainerListView::FollowColumns};
  _dList->View().OnValueChanged += {this, &ChallengeContainerListView::FollowHeaders};
}

void ChallengeContainerListView::OnDisable() {
  View().OnValueChanged -= {this, &ChallengeContainerListView::FollowColumns};
  _dList->View().OnValueChanged -= {this, &ChallengeContainerListView::FollowHeaders};
  HorizontalRecyclingListView::OnDisable();
}

// Copies the horizontal offset only, so the headers stay put while the columns scroll vertically.
// If setting the offset sets off the opposite handler, that one just copies the same value back.
void ChallengeContainerListView::FollowColumns(glm::vec2) {
  _dList->View().SetOffset(engine::Horizontal, View().Offset().x);
}

void ChallengeContainerListView::FollowHeaders(glm::vec2) {
  View().SetOffset(engine::Horizontal, _dList->View().Offset().x);
}

void ChallengeContainerListView::SetColumns(const std::vector<ChallengeContainerColumn::VisualData>* columns) {
  // Has to be set before the row counts, because filling the rows calls `InitItemCallback`, which
  // reads from it. Null gives zero rows.
  _visualsList = columns;
  // The columns may be new with the same count: each row is filled again, where the player has scrolled to.
  const int count = columns ? static_cast<int>(columns->size()) : 0;
  SetRowCountInPlace(count);
  _dList->SetRowCountInPlace(count);
  // Comes last because it measures the columns that the calls above have just filled.
  SetContentHeight();
}

// Drops only the row objects; `_visualsList` keeps pointing at the last columns given.
void ChallengeContainerListView::LetColumnsGo() {
  LetRowsGo();
  _dList->LetRowsGo();
}

// Takes the height from the column objects under the content, not from the data, so it is of use
// only once they are filled. Without data or columns the former height stays.
void ChallengeContainerListView::SetContentHeight() {
  const Ref<engine::RectTransform> content = View().Content();
  if (!content) return;
  const auto columns = content->Node().GetComponentsInChildren<ChallengeContainerColumn>();
  if (!_visualsList || columns.empty()) return;
  float tallest = 0;
  for (const auto& column : columns) tallest = std::max(tallest, column->GetRect().Height());
  content->SetHeight(tallest);
  // Vertical scrolling is on only while the tallest column does not fit: 340 in a viewport of 300
  // scrolls, 300 in 300 does not.
  View().SetScrolls(engine::Vertical, tallest > View().Viewport().Height());
}

void ChallengeContainerListView::InitItemCallback(engine::RecyclingListItem& item, int row) {
  // A row outside the current data is ignored, which also covers a call that comes before any
  // columns are set.
  if (row < 0 || !_visualsList || row >= std::ssize(*_visualsList)) return;
  const ChallengeContainerColumn::VisualData& column = (*_visualsList)[row];
  if (auto* cards = dynamic_cast<ChallengeContainerColumn*>(&item)) return cards->Initialize(column);
  auto* day = dynamic_cast<ChallengeDayContainer*>(&item);
  // A header has no date of its own and reads it from the first card of the day, so a day without
  // cards offers nothing to show.
  if (!day || column.Entries.empty()) return;
  // Today is told by the day of the year, as the calendar names it.
  const auto unlock = chrono::year_month_day(chrono::floor<chrono::days>(column.Entries.front()->Unlock));
  const auto today = chrono::year_month_day(TodayUtc());
  // Counts from zero: 1 January gives 0 and 1 February gives 31.
  const auto dayOfYear = [](const chrono::year_month_day& date) {
    return (chrono::sys_days(date) - chrono::sys_days(date.year() / chrono::January / 1)).count();
  };
  day->SetDay(chrono::weekday(chrono::sys_days(unlock)), dayOfYear(unlock) == dayOfYear(today));
}

void ChallengeDayContainer::Describe(Fields<ChallengeDayContainer>& f) {
  f.Base<RecyclingListItem>();
  f("headerHighlighted", &ChallengeDayContainer::_headerHighlighted).Required();
  f("header", &ChallengeDayContainer::_header).Required();
  f("headerHighlightedLabel", &ChallengeDayContainer::_headerHighlightedLabel).Required();
  f("headerLabel", &ChallengeDayContainer::_headerLabel).Required();
}

// Shows exactly one of the two headers. Both labels get the same term, so the visible one is right
// whichever it is.
void ChallengeDayContainer::SetDay(chrono::weekday dayOfWeek, bool today) {
  _headerHighlighted->SetActive(today);
  _header->SetActive(!today);
  const unsigned index = dayOfWeek.c_encoding();
  // A Tuesday that is not today gives "Parameter/Tuesday_Full". An invalid weekday would index
  // past the end of the table, so it falls back to "Today".
  const std::string term =
      std::string("Parameter/") + (today || index >= WeekdayTerms.size() ? "Today" : WeekdayTerms[index]);
  _headerHighlightedLabel->SetTerm(term);
  _headerLabel->SetTerm(term);
}

void ChallengeContainer::Describe(Fields<ChallengeContainer>& f) {
  f("name", &ChallengeContainer::_name).Required();
  f("disabledOverlay", &ChallengeContainer::_disabledOverlay).Required();
  f("timerParent", &ChallengeContainer::_timerParent).Required();
  f("timer", &ChallengeContainer::_timer).Required();
  f("timerIcon", &ChallengeContainer::_timerIcon).Required();
  f("eventIcon", &ChallengeContainer::_eventIcon).Required();
  f("eventHeader", &ChallengeContainer::_eventHeader).Required();
  f("eventName", &ChallengeContainer::_eventName).Required();
  f("background", &ChallengeContainer::_background).Required();
  f("button", &ChallengeContainer::_button).Required();
  f("blue", &ChallengeContainer::_blue);
  f("green", &ChallengeContainer::_green);
  f("red", &ChallengeContainer::_red);
  f("energyLabel", &ChallengeContainer::_energyLabel).Required();
  f("stageLabel", &ChallengeContainer::_stageLabel).Required();
  f("stageProgress", &ChallengeContainer::_stageProgress).Required();
  f.Operation("OnClicked", &ChallengeContainer::OnClicked);
}

void ChallengeContainer::OnClicked() {
  if (_visualData && _visualData->onClicked) _visualData->onClicked(_visualData);
}

// Clones are reused for other days, so whatever an earlier card left behind must be overwritten.
// This is why each branch of `Refresh` sets the timer and the stage progress explicitly, even just
// to hide them.
void ChallengeContainer::Initialize(Shared<ChallengeCardData> card) {
  _visualData = std::move(card);
  Refresh();
}

void ChallengeContainer::Refresh() {
  if (!_visualData) return;
  const ChallengeCardData& card = *_visualData;
  _name->SetTerm(card.NameTerm);
  _background->SetSprite(card.background);
  _eventHeader->SetActive(card.isEvent());
  if (card.isEvent()) {
    _eventName->SetTerm(*card.EventTerm);
    _eventIcon->SetSprite(card.EventIcon);
  }

  // Both callbacks are optional. Without `energyLeft` the card counts as having 0 left and turns
  // red; without `maxEnergy` the place of the denominator stays empty.
  const std::optional<int> left = card.energyLeft ? std::optional(card.energyLeft(card.table)) : std::nullopt;
  const std::optional<int> max = card.maxEnergy ? std::optional(card.maxEnergy(card.table)) : std::nullopt;
  (left.value_or(0) > 0 ? _blue : _red).ApplyTo(*_energyLabel);
  _energyLabel->SetText(
      FillFraction(card.energyEmoji(), std::to_string(left.value_or(0)), max ? std::to_string(*max) : ""));

  const bool open = card.state == ChallengeCardData::EState::Open;
  if (open) {
    _blue.ApplyTo(_timer->GetLabel());
    _timerIcon->SetColor(_blue.Color);
    // Stops a countdown that may still run from an earlier card in the same clone.
    _timer->TerminateTimer();
    _timerParent->SetActive(false);
    _stageLabel->SetText(FillFraction("", std::to_string(card.CurrentStage()), std::to_string(card.Count())));
    _stageProgress->SetActive(card.CurrentStage() > 0);
  } else if (card.state == ChallengeCardData::EState::Future) {
    _stageProgress->SetActive(false);
    _green.ApplyTo(_timer->GetLabel());
    _timerIcon->SetColor(_green.Color);
    // Whole days from today's midnight, whatever the hour now. On the 10th, an unlock at 00:00 on
    // the 12th gives 2 and shows the date, while one on the 11th gives 1 and shows a countdown.
    const auto days = chrono::floor<chrono::days>(card.Unlock - TodayUtc()).count();
    _timerParent->SetActive(true);
    if (days >= 2) {
      // The countdown has to end before the date is written, as both use the same label.
      _timer->TerminateTimer();
      _timer->GetLabel().SetText(data::LocalizationHelper::FormatLocalDate(Instant(card.Unlock), "d"));
    } else {
      _timer->Timer().SetTimer(Time::Now(), Instant(card.Unlock));
    }
  } else {
    // A card that is neither open nor in the future shows neither progress nor time.
    _stageProgress->SetActive(false);
    _timerParent->SetActive(false);
    _timer->TerminateTimer();
  }
  // Only an open card can be tapped; the overlay and the energy label follow the same condition.
  _disabledOverlay->SetActive(!open);
  _button->SetInteractable(open);
  _energyLabel->SetActive(open);
}

}  // namespace corvane::challenges
