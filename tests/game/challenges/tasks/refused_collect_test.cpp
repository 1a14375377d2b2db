#include <gmock/gmock.h>

#include "../../app/shell_fixture.h"
#include "../../items/items_fixture.h"
#include "game/challenges/tasks/mission_controller.h"

namespace corvane::challenges {
namespace {

struct RefusedCollectTest : test::ItemsFixture {
  RefusedCollectTest() {
    BindPlayerServices();
    container->Bind<MissionController>().As<IMissionController>();
  }

  IMissionController& Missions() { return Get<IMissionController>(); }

  /// The names of the requests sent after the refusal of the last one with this error code.
  std::vector<std::string> AfterRefusal(std::string_view code) {
    Frames();
    const std::size_t refused = backend->Requests.size() - 1;
    backend->Answer(refused, "", fmt::format(R"({{"error": "{}"}})", code));
    Frames();
    std::vector<std::string> names;
    for (std::size_t i = refused + 1; i < backend->Requests.size(); ++i) names.push_back(backend->Requests[i].Name());
    return names;
  }
};

// The backend refuses a reward the client believed it could claim: its view of the dailies and of the balance is
// stale, so both are fetched again. Any other refusal leaves them be.
TEST_F(RefusedCollectTest, OnlyARefusedClaimRefetchesTheDailiesAndTheBalance) {
  using testing::UnorderedElementsAre;
  const struct {
    std::string_view Code;
    bool Refetches;
  } cases[] = {{"cannot-claim-reward", true}, {"Errors/cannot-claim-reward", true}, {"not-enough-gold", false}};

  for (const auto& each : cases) {
    SCOPED_TRACE(each.Code);
    Missions().CollectTask(4);
    const auto afterTask = AfterRefusal(each.Code);
    Missions().CollectProgressRewards(3);
    const auto afterStep = AfterRefusal(each.Code);
    if (each.Refetches) {
      EXPECT_THAT(afterTask, UnorderedElementsAre("GET_TASKS", "GET_BALANCE"));
      EXPECT_THAT(afterStep, UnorderedElementsAre("GET_TASKS", "GET_BALANCE"));
    } else {
      EXPECT_THAT(afterTask, testing::IsEmpty());
      EXPECT_THAT(afterStep, testing::IsEmpty());
    }
  }
}

}  // namespace
}  // namespace corvane::challenges
