#include "game/challenges/calendar_challenges/challenge_columns.h"

#include <gtest/gtest.h>

#include "../items/items_fixture.h"
#include "core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace corvane::challenges {
namespace {

namespace chrono = std::chrono;

std::int64_t DateKey(chrono::sys_days day) {
  const chrono::year_month_day date(day);
  return int(date.year()) * 10000 + unsigned(date.month()) * 100 + unsigned(date.day());
}

/// The day columns of the calendar challenges screen, at the size of the window, over days with given card counts.
struct ChallengeColumnsTest : test::ItemsFixture {
  void Show(const std::vector<int>& cardsPerDay) {
    const auto today = chrono::floor<chrono::days>(Time::Now());
    days.clear();
    for (std::size_t day = 0; day < cardsPerDay.size(); ++day) {
      const std::int64_t key = DateKey(today + chrono::days(day));
      ChallengeContainerColumn::VisualData column{.CalendarId = key};
      for (int card = 0; card < cardsPerDay[day]; ++card) {
        auto challenge = MakeShared<CalendarChallenge>();
        challenge->CalendarChallengeId = key * 10 + card;
        column.Entries.push_back(
            MakeShared<ChallengeCardData>(key, challenge, std::vector<Shared<ChallengeStageCardData>>{}));
      }
      days.push_back(std::move(column));
    }
    list->SetColumns(&days);
    Frames(2);
  }

  /// The shown columns, by row.
  std::vector<Ref<ChallengeContainerColumn>> Columns() const {
    auto columns = list->GetComponentInChildren<engine::ScrollView>()
                       ->Content()
                       ->Node()
                       .GetComponentsInChildren<ChallengeContainerColumn>();
    std::ranges::sort(columns, {}, [](const auto& column) { return column->CurrentRow(); });
    return columns;
  }

  Ref<engine::SceneObject> canvas = loop.Build("<Canvas/>");
  Ref<ChallengeContainerListView> list = loop.Build(R"(
    <ChallengeContainerListView horizontal="true" gap="16" row="dayColumn" viewport="cards" dList="days">
      <HorizontalRecyclingListView id="days" at="t" size="* 40" horizontal="true" gap="16" row="dayRow">
        <Include id="dayRow" template="challenges/_day"/>
      </HorizontalRecyclingListView>
      <Object id="cards" margin="0 42 0 0"/>
      <Include id="dayColumn" template="challenges/_column"/>
    </ChallengeContainerListView>)",
                                                    canvas)
                                             .GetComponent<ChallengeContainerListView>();
  std::vector<ChallengeContainerColumn::VisualData> days;
};

// Each card keeps its template's height, spaced by the column's padding: a day of three cards is taller than a day of
// two, and the list's content is as tall as its tallest column. It scrolls upwards only when that is taller than the
// view.
TEST_F(ChallengeColumnsTest, CardsKeepTheirHeightAndTheTallestDayScrollsOnlyWhenTallerThanTheView) {
  Show({3, 2});
  const auto columns = Columns();
  ASSERT_EQ(columns.size(), 2U);
  const auto cards = columns[0]->Node().GetComponentsInChildren<ChallengeContainer>();
  ASSERT_EQ(cards.size(), 3U);
  const float h = cards[0]->GetComponent<engine::RectTransform>()->Height();
  ASSERT_GT(h, 0);
  for (std::size_t k = 0; k < cards.size(); ++k) {
    const auto box = cards[k]->GetComponent<engine::RectTransform>()->RectIn(columns[0]->GetRect());
    EXPECT_FLOAT_EQ(columns[0]->GetRect().LocalRect().YMax() - box.YMax(), 10 + float(k) * (h + 10)) << k;
    EXPECT_FLOAT_EQ(box.Size().y, h) << k;
  }
  EXPECT_FLOAT_EQ(columns[0]->GetRect().Height(), 10 + 3 * (h + 10));
  EXPECT_FLOAT_EQ(columns[1]->GetRect().Height(), 10 + 2 * (h + 10));

  const auto& view = *list->GetComponentInChildren<engine::ScrollView>();
  EXPECT_FLOAT_EQ(view.Content()->Height(), columns[0]->GetRect().Height());
  EXPECT_FALSE(view.Scrolls(engine::Vertical));

  const int many = int(view.Viewport().Height() / (h + 10)) + 1;
  Show({2, many});
  EXPECT_FLOAT_EQ(view.Content()->Height(), 10 + float(many) * (h + 10));
  EXPECT_TRUE(view.Scrolls(engine::Vertical));
  // Fewer cards again hide the widgets made for more.
  Show({1, 1});
  EXPECT_EQ(Columns()[1]->Node().GetComponentsInChildren<ChallengeContainer>().size(), 1U);
  EXPECT_FALSE(view.Scrolls(engine::Vertical));
}

// The headers are a row of their own, one a column, and today's is the highlighted one.
TEST_F(ChallengeColumnsTest, EachColumnHasItsHeaderInARowOfTheirOwn) {
  Show({1, 2, 1});
  const auto headers = list->Node().GetComponentsInChildren<ChallengeDayContainer>();
  ASSERT_EQ(headers.size(), 3U);
  int highlighted = 0;
  for (const auto& header : headers) {
    EXPECT_FALSE(header->Node().GetComponentInParent<ChallengeContainerColumn>());
    if (header->Node().FindDescendant("headerHighlighted")->ActiveSelf()) ++highlighted;
  }
  EXPECT_EQ(highlighted, 1);
}

}  // namespace
}  // namespace corvane::challenges
