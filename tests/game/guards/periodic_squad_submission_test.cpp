/*
 * Steps a test loop through simulated seconds to see when the periodic routine stores the squad.
 * Start takes the wished interval and a callback that may hold the store back; when its time
 * comes, the routine submits the squad if it is modified and the callback agrees. The counting
 * double takes the place of the squad controller, and clearing its Modified flag on a submission
 * is what keeps the following rounds quiet.
 */
#include "game/guards/equipment/periodic_squad_submission.h"

#include <gtest/gtest.h>

#include "../../support/test_loop.h"
#include "core/owned.h"
#include "game/guards/i_squad_controller.h"

namespace corvane::guards {
namespace {

class CountingSquads final : public Object, public ISquadController {
 public:
  Shared<guards::Squad> Squad() const override { return _squad; }
  Shared<guards::Squad> TutorialSquad() override { return _squad; }
  int MaxUnitsPerSquad() const override { return 5; }
  bool IsSquadModified() const override { return Modified; }
  void SetSquadModified(bool modified) override { Modified = modified; }
  void SubmitBattleSquad(Shared<guards::Squad>, Callback<void(bool)>) override {}
  void SubmitTemplateSquad(Shared<guards::Squad>, Callback<void(bool)>,
                           Callback<void(Shared<guards::Squad>)>) override {
    ++Submissions;
    Modified = false;
  }
  bool FillSquadsItemData(const Shared<guards::Squad>&) override { return true; }

  bool Modified = false;
  int Submissions = 0;

 private:
  Shared<guards::Squad> _squad = MakeShared<guards::Squad>();
};

struct PeriodicSquadSubmissionTest : testing::Test {
  test::TestLoop loop;
  // The squads come before the submission that refers to them, so they are destroyed after it.
  Owned<CountingSquads> squads = MakeOwned<CountingSquads>();
  Owned<PeriodicSquadSubmission> submission = MakeOwned<PeriodicSquadSubmission>(squads.GetRef());
  bool mayStore = true;
  // The flag is read at each call, so a test can hold the store back or release it while the
  // routine runs.
  Callback<bool()> MayStore() {
    return {&*submission, [this] { return mayStore; }};
  }
};

TEST_F(PeriodicSquadSubmissionTest, OnlyAModifiedSquadIsStoredAndNeverSoonerThanTheFloor) {
  submission->Start(4, MayStore());
  // The wished 4 seconds are raised to a floor of 10: nothing is stored at 9.5 seconds, and one
  // store has happened by 10.5.
  loop.Seconds(9);
  squads->Modified = true;
  loop.Seconds(0.5);
  EXPECT_EQ(squads->Submissions, 0);
  loop.Seconds(1);
  EXPECT_EQ(squads->Submissions, 1);
  loop.Seconds(30);
  EXPECT_EQ(squads->Submissions, 1);

  // Nor while the screen holds it back.
  squads->Modified = true;
  mayStore = false;
  loop.Seconds(20);
  EXPECT_EQ(squads->Submissions, 1);
  mayStore = true;
  loop.Seconds(10.5);
  EXPECT_EQ(squads->Submissions, 2);
}

TEST_F(PeriodicSquadSubmissionTest, ASecondStartRunsNoSecondRoutineAndStopEndsIt) {
  submission->Start(10, MayStore());
  loop.Seconds(5);
  // The clock of the first start goes on: the store falls at 10 seconds, within the 10.5 stepped,
  // where a restart would have put it at 15.
  submission->Start(10, MayStore());
  squads->Modified = true;
  loop.Seconds(5.5);
  EXPECT_EQ(squads->Submissions, 1);
  squads->Modified = true;
  loop.Seconds(10);
  EXPECT_EQ(squads->Submissions, 2);

  submission->Stop();
  squads->Modified = true;
  loop.Seconds(10.5);
  EXPECT_FALSE(submission->IsRunning());
  EXPECT_EQ(squads->Submissions, 2);
}

}  // namespace
}  // namespace corvane::guards
