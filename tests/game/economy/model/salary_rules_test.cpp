/*
 * Checks the rules for salary clips: which rank segment and table apply, how many clips can be
 * collected, what a claim leaves behind, and how freezes and time spans are summed up. The rules
 * are free functions over plain records, so each test builds its own data.
 */
#include "game/economy/model/salary_rules.h"

#include <gmock/gmock.h>

#include "core/codec.h"
#include "support/log_capture.h"

namespace corvane::economy {
namespace {

Shared<Clip> ClipAt(float percent) {
  return Share(Clip{.IsOwned = true, .PercentFilled = percent});
}

TEST(SalaryRulesTest, ARankOutsideEverySegmentBelongsToTheLowest) {
  // The segments are unsorted and overlap on purpose. Rank 10 fits indices 0 and 2, and 55 fits 1
  // and 3; the first match wins. Ranks 0, -1 and 100 fit none and go to index 1, which reaches
  // down to 99.
  const std::vector<Clipsegment> segments{{1, 10}, {51, 99}, {5, 50}, {51, 60}};
  for (const auto& [rank, index] : {std::pair{1, 0}, {10, 0}, {11, 2}, {55, 1}, {0, 1}, {-1, 1}, {100, 1}})
    EXPECT_EQ(SegmentIndexOf(segments, rank), index) << rank;
  EXPECT_FALSE(SegmentIndexOf({}, 1));
}

TEST(SalaryRulesTest, TheTableTakesTheFirstDocumentsOfItsOwnKey) {
  const auto documents = FromJsonText<std::vector<Shared<SalaryDetailsCollection>>>(R"([
      {"type": "clipDuration", "apiKey": "theirs", "clipDuration": 1},
      {"type": "clipDuration", "apiKey": "ours", "clipDuration": 2},
      {"type": "clipDuration", "apiKey": "ours", "clipDuration": 3}])");
  // The first document has another key and is passed over; of the two that match, the earlier one,
  // with 2, is kept.
  EXPECT_EQ(SalaryTableOf(documents, "ours").value().ClipDuration.value().ClipDuration, 2);
  EXPECT_FALSE(SalaryTableOf(documents, "another"));
}

TEST(SalaryRulesTest, OnlyTheLeadingFullClipsCount) {
  // The clip at 40 ends the count, so the full one behind it is not added.
  EXPECT_EQ(CollectableClipsOf({.Clips = {ClipAt(100), ClipAt(100), ClipAt(40), ClipAt(100)}}), 2);
  const test::LogCapture log;
  // A null clip ends the count as well, but is also logged as an error.
  EXPECT_EQ(CollectableClipsOf({.Clips = {ClipAt(100), ClipAt(100), nullptr}}), 2);
  EXPECT_THAT(log.Texts(LogType::Error), testing::ElementsAre("Clips were null"));
  EXPECT_EQ(CollectableClipsOf({}), 0);
}

TEST(SalaryRulesTest, AClaimLeavesTheFillingClipOrAnEmptiedOneOrNone) {
  PlayerSalaryDetails filling{.Clips = {ClipAt(100), ClipAt(40)}, .TotalRewards = PayOf({.Credits = 5})};
  TrimAfterClaim(filling, 60);
  ASSERT_EQ(filling.Clips.size(), 1u);
  EXPECT_EQ(filling.Clips[0]->PercentFilled, 40);
  // The pay of 5 credits set at the start must not keep the details claimable after the claim.
  EXPECT_FALSE(IsClaimable(filling));

  PlayerSalaryDetails full{.Clips = {ClipAt(100), ClipAt(100)}};
  TrimAfterClaim(full, 60);
  ASSERT_EQ(full.Clips.size(), 1u);
  // With no filling clip to keep, one emptied clip remains and takes the 60 passed in as its time
  // to fill.
  EXPECT_EQ(full.Clips[0]->TimeToFill, 60);
  EXPECT_FALSE(IsClaimable(full));

  PlayerSalaryDetails empty;
  TrimAfterClaim(empty, 60);
  EXPECT_TRUE(empty.Clips.empty());
}

TEST(SalaryRulesTest, AFreezeCountsItsClipsAndThoseToCome) {
  PlayerSalaryDetails details{
      .Clips = {ClipAt(100), ClipAt(100), ClipAt(5)}, .IsFrozen = true, .RemainingFreezeTime = 3.7, .FreezeRank = 8};
  for (const int index : {1, 2}) details.Clips[index]->FreezeDetails = FreezeDetails{.IsFrozen = true};
  const FreezeSummary summary = FreezeSummaryOf(details);
  EXPECT_EQ(summary.Rank, 8);
  // The two frozen clips and the whole part of 3.7 give 2 + 3 = 5.
  EXPECT_EQ(summary.Clips, 5);
  EXPECT_TRUE(summary.HasFullClip);
}

TEST(SalaryRulesTest, SpansAreCutToOneUnit) {
  // A larger unit starts only above its bound: 60 stays 60 seconds and 3600 stays 60 minutes. The
  // rest is cut off, not rounded, so 7199 seconds are 1 hour.
  for (const auto& [seconds, amount] : {std::pair{60, 60}, {61, 1}, {3600, 60}, {7199, 1}})
    EXPECT_EQ(ClipSpan(seconds).Amount, amount) << seconds;
  constexpr std::int64_t Hour = 3600;
  EXPECT_EQ(FreezeSpan(24 * Hour).Term, "Interface/SalaryItem/durationDays");
  EXPECT_EQ(FreezeSpan(200 * Hour).Term, "Interface/SalaryItem/durationWeeks");
  // 200 hours are a little over 8 days, which is cut to 1 week.
  EXPECT_EQ(FreezeSpan(200 * Hour).Amount, 1);
}

}  // namespace
}  // namespace corvane::economy
