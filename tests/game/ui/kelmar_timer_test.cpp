/*
 * Lets game time run and compares the texts a countdown timer reported, in order. The fixture's
 * constructor hooks both timer events to one vector, so a completion stands as "done" among the
 * updates. The last test reads a label's text instead.
 */
#include "game/ui/kelmar_timer.h"

#include <gmock/gmock.h>

#include "core/time.h"
#include "engine/text/localization.h"
#include "game/ui/label_timer.h"
#include "support/test_engine.h"

namespace corvane::test {
namespace {

using namespace std::chrono_literals;

class KelmarTimerTest : public testing::Test, public TestEngine, public Object {
 protected:
  KelmarTimerTest() {
    timer->OnTimerUpdated += {this, [this](const std::string& text, int, bool) { texts.push_back(text); }};
    timer->OnTimerComplete += {this, [this] { texts.emplace_back("done"); }};
  }

  Owned<ui::KelmarTimer> timer = MakeOwned<ui::KelmarTimer>();
  std::vector<std::string> texts;
};

TEST_F(KelmarTimerTest, CountsDownAndCompletesOnceAfterItsGrace) {
  timer->SetTimer(2.5);
  Seconds(3.4);
  // At 3.4 s the countdown of 2.5 s has been over for 0.9 s, yet "done" is still to come.
  EXPECT_THAT(texts, testing::ElementsAre("00:02", "00:01", "00:00"));
  Seconds(5);
  EXPECT_THAT(texts, testing::ElementsAre("00:02", "00:01", "00:00", "done", ""));
}

TEST_F(KelmarTimerTest, SkipsNoSecondOverALongRun) {
  timer->SetTimer(120.5);
  Seconds(100.2);
  // From 02:00 down to 00:20, both included, makes 101 texts, and 120.5 - 100.2 leaves 20.3 s.
  EXPECT_EQ(texts.size(), 101u);
  EXPECT_EQ(texts.back(), "00:20");
}

TEST_F(KelmarTimerTest, AListenerMaySetItAnewOrDropIt) {
  timer->OnTimerComplete += {this, [this] { timer->SetTimer(3700); }};
  // This end is an hour past, so the timer completes within the call and the listener sets 3700 s,
  // which is 1h 1m 40s.
  timer->SetTimer(Time::Now() - 1h, 5);
  EXPECT_THAT(texts, testing::ElementsAre("done", "1h 01m"));

  timer->OnTimerUpdated += {this, [this] { timer.Reset(); }};
  Seconds(4);
  EXPECT_EQ(texts.size(), 3u);
}

TEST_F(KelmarTimerTest, ALabelCountsUpInTheCurrentLanguage) {
  const auto label = Build(R"(<Label with="LabelTimer" ago="true"/>)").GetComponent<ui::LabelTimer>();
  label->Timer().SetTimerCountUp(Time::Now() - 50h);
  EXPECT_EQ(label->GetLabel().Text(), "2d ago");
  engine::Localization::Get().SetLanguage("de");
  Seconds(1.1);
  EXPECT_EQ(label->GetLabel().Text(), "vor 2 T.");
  label->TerminateTimer();
  Seconds(2);
  EXPECT_EQ(label->GetLabel().Text(), "");
}

}  // namespace
}  // namespace corvane::test
