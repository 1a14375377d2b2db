/*
 * Turns lists of stats into a scrolling column of reused cards, reveals them one by one, and fits
 * the scroll area to them. The public Populate functions differ in what they ask of the stat
 * service and hand their rows to the private Populate. That one either rewrites the cards on show
 * or clears, refills, measures and reveals them. Enabling the container or changing its height
 * measures again. Filled cards come first in `_cards`, and the counting and the reveal both rely
 * on that.
 */
#include "game/ui/molecules/stats_container.h"

#include <cmath>

#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/items/i_stat_service.h"
#include "game/ui/molecules/stat_card.h"

namespace corvane::ui {
namespace {

constexpr double RevealSeconds = 0.1;

}  // namespace

CORVANE_COMPONENT(StatsContainer);

void StatsContainer::Describe(Fields<StatsContainer>& f) {
  f("scroll", &StatsContainer::_scroll).Required();
  f("shadow", &StatsContainer::_shadow).Required();
  f("row", &StatsContainer::_row).Required();
  f("fitsRows", &StatsContainer::_fitsRows);
}

void StatsContainer::PopulateUnitStats(const items::GSItem::UnitIndexStatsData& unit) {
  Populate(_stats->ListStats(unit.Stats, true));
}

void StatsContainer::PopulateUnitStatsComparison(const items::ItemStats& included, const items::ItemStats& normal) {
  Populate(_stats->CompareStats(included, normal, {}));
}

void StatsContainer::PopulateItemStatsComparison(const items::ItemData& included, const items::ItemData& normal) {
  PopulateLevelUpStatsComparison(_stats->GetItemStats(included), _stats->GetItemStats(normal));
}

void StatsContainer::PopulateSelectedItemStatsComparison(const items::ItemData& included,
                                                         const items::ItemData& normal) {
  Populate(_stats->CompareStats(_stats->GetItemStats(included), _stats->GetItemStats(normal),
                                {.IncludeAll = false, .ShowLeft = true}));
}

void StatsContainer::PopulateLevelUpStatsComparison(const items::ItemStats& included, const items::ItemStats& normal) {
  Populate(_stats->CompareStats(included, normal, {.IncludeAll = false}));
}

void StatsContainer::PopulateItemStats(const std::optional<items::ItemData>& item,
                                       const std::optional<items::ItemData>& comparison) {
  // Without an item the column keeps the rows that it has.
  if (!item) return;
  if (!comparison) return Populate(_stats->ListStats(_stats->GetItemStats(*item), false));

  auto rows = _stats->CompareStats(_stats->GetItemStats(*comparison), _stats->GetItemStats(*item),
                                   {.IncludeAll = false, .IncludeDelta = false});
  // The comparison serves only to choose the rows. Marking them all as equal makes the cards leave
  // out border and difference, and show a zero as a dimmed "--".
  for (items::StatData& row : rows) row.Result = items::StatComparisonResult::Equal;
  Populate(rows);
}

void StatsContainer::ClearStats() {
  // The reveal checks a card before its delay and activates it after, so if it kept running it
  // could turn on a card that was cleared during the wait.
  _reveal.Stop();
  for (const auto& card : _cards) card->Clear();
  _shadow->SetActive(false);
}

void StatsContainer::Populate(const std::vector<items::StatData>& rows) {
  // New figures for the rows on show replace the old in place; a slider would otherwise make them blink.
  const auto filled = std::ranges::count_if(_cards, [](const auto& card) { return card->Data().has_value(); });
  // With six filled cards and six new rows, the first six cards only change their content. There
  // is no new layout, and a reveal that is under way goes on. Five or seven rows would take the
  // full path below.
  if (filled == std::ssize(rows)) {
    for (std::size_t i = 0; i < rows.size(); ++i) _cards[i]->ChangeStat(rows[i]);
    return;
  }

  // Cards are emptied but kept, so the list grows to the longest column shown so far and new ones
  // are cloned only beyond that.
  ClearStats();
  while (_cards.size() < rows.size()) _cards.push_back(engine::Clone(*_row, _row->Node().GetParent()));
  for (std::size_t i = 0; i < rows.size(); ++i) _cards[i]->ChangeStat(rows[i]);
  ShowFilledCards();
  // An inactive container keeps its filled cards switched on, and OnEnable measures them later
  // without a reveal.
  if (!IsActiveAndEnabled()) return;

  // The rows have to be active to count in the layout, so they are measured first, then hidden
  // again for the reveal.
  CheckContentOverflow();
  for (const auto& card : _cards) card->SetActive(false);
  _reveal = StartRoutine(Reveal());
}

// Hiding the container ends a reveal half way.
void StatsContainer::OnEnable() {
  ShowFilledCards();
  if (!_cards.empty()) CheckContentOverflow();
}

// The column around may give the container another height once it has laid out what else it holds.
void StatsContainer::LateUpdate() {
  const auto rect = engine::RectTransform::Of(&Node());
  // During a reveal the rows still hidden would not count; the reveal's end comes back here.
  if (_cards.empty() || _reveal.IsRunning() || !rect || std::abs(rect->Height() - _fittedHeight) <= 0.5f) return;
  // This stores the height that it fitted to, so a steady height asks for no further fit.
  CheckContentOverflow();
}

void StatsContainer::ShowFilledCards() {
  for (const auto& card : _cards) card->SetActive(card->Data().has_value());
}

// The rows take the scroll track's room while there is nothing to scroll, so that a narrow column leaves its names
// their full size.
void StatsContainer::CheckContentOverflow() {
  engine::RectTransform& content = *_scroll->Content();
  // The heights read below are only right once the layout has taken in the current rows.
  content.RebuildLayout();
  if (_fitsRows) {
    Node().GetOrAddComponent<engine::LayoutElement>().SetMaxHeight(content.Height());
    _scroll->GetRect().RebuildLayout();
  }
  if (const auto rect = engine::RectTransform::Of(&Node())) _fittedHeight = rect->Height();
  // The scroll area gets its full room back before the comparison. Measured against an area that
  // an earlier call had cut, a column that now fits could pass for one that overflows.
  ShowWholeRows(0);
  // Half a unit of rounding is no overflow.
  const bool overflows = content.Height() > _scroll->Viewport().Height() + 0.5f;
  if (overflows) ShowWholeRows(HeightOfWholeRows());
  if (const auto column = content.GetComponent<engine::LayoutGroup>()) {
    // The padding is remembered once, before it is first changed. Read again later, it could be
    // the 0 written below, and the track's room would be lost.
    if (!_trackRoom) _trackRoom = column->Padding().Right;
    engine::Insets padding = column->Padding();
    padding.Right = overflows ? *_trackRoom : 0;
    column->SetPadding(padding);
  }
  _shadow->SetActive(overflows);
  _scroll->SetScrolls(engine::Vertical, overflows);
  // A column that no longer scrolls goes back to its top, as the player could not bring it back.
  if (!overflows) _scroll->SetOffset(engine::Vertical, 0);
}

// Takes the distance between the first two rows as that of all rows. With a room of 250, a top
// padding of 10, rows of 40 and gaps of 5, the pitch is 45 and (250 - 10 + 5) / 45 gives 5 whole
// rows, which fill 10 + 5 * 45 - 5 = 230. The gap is added because the last row needs none after
// it. With fewer than two filled cards, or no room for one whole row, the answer is the full room.
float StatsContainer::HeightOfWholeRows() const {
  const engine::RectTransform& content = *_scroll->Content();
  const auto top = [&](const Ref<StatCard>& card) {
    return engine::RectTransform::Of(&card->Node())->RectIn(content).YMax();
  };
  const float room = _scroll->GetRect().Height();
  if (_cards.size() < 2 || !_cards[1]->Data()) return room;
  const float contentTop = content.LocalRect().YMax();
  const float topPadding = contentTop - top(_cards[0]);
  const float pitch = top(_cards[0]) - top(_cards[1]);
  const float gap = pitch - engine::RectTransform::Of(&_cards[0]->Node())->Height();
  // Rows that lie on top of each other give no pitch to divide by.
  if (pitch <= 0) return room;
  const float rows = std::floor((room - topPadding + gap) / pitch);
  return rows < 1 ? room : topPadding + rows * pitch - gap;
}

// A column that scrolls ends on a whole row, with the shadow over it, and leaves what is over below.
void StatsContainer::ShowWholeRows(float height) {
  engine::RectTransform& scroll = _scroll->GetRect();
  scroll.Stretch();
  // A height of 230 in an area of 250 leaves 20 below, and both the area's lower edge and the
  // shadow move up by that much.
  const float below = height > 0 ? std::max(0.0f, scroll.Height() - height) : 0;
  scroll.SetOffsets({0, below}, {0, 0});
  engine::RectTransform& shadow = *engine::RectTransform::Of(&*_shadow);
  shadow.SetAnchoredPosition({shadow.AnchoredPosition().x, below});
  scroll.RebuildLayout();
}

// The delay comes before each row, the first included, so six rows take about 0.6 seconds. The
// first card without data ends the loop.
Routine StatsContainer::Reveal() {
  for (std::size_t i = 0; i < _cards.size() && _cards[i]->Data(); ++i) {
    co_await DelayUnscaled(RevealSeconds);
    _cards[i]->SetActive(true);
  }
}

}  // namespace corvane::ui
