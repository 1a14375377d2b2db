/*
 * Builds the event card from its template and reads what it shows through its named child nodes.
 * The fixture binds the services the card is injected with, a stub account controller among them,
 * before it instantiates the card, so the test starts with a card that has no task. From there
 * SetTask alone drives it, first with a task and then with null, and one shared check is run
 * before and after.
 */
#include "game/challenges/tasks/event_card.h"

#include <gtest/gtest.h>

#include "../../guards/equipment_fixture.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/backend/account/i_account_management_controller.h"
#include "game/challenges/tasks/mission_controller.h"

namespace corvane::challenges {
namespace {

/// A device account without an e-mail address.
struct NoAccount final : Object, backend::IAccountManagementController {
  bool IsInitialized() const override { return true; }
  bool IsInitializing() const override { return false; }
  bool IsBlocking() const override { return false; }
  Async<bool> InitializeAsync() override { co_return true; }
  std::optional<Ban> ChatBan() const override { return {}; }
  std::optional<Ban> ChatShadowBan() const override { return {}; }
  std::optional<Ban> LoginBan() const override { return {}; }
  Shared<backend::PlayerAccount> Account() const override { return {}; }
  const std::vector<backend::ServerInfo>& Segments() const override { return _segments; }
  const std::vector<backend::BattlePassDetails>& BattlePasses() const override { return _passes; }
  bool UsingDeviceAuth() const override { return true; }
  bool IsRegistered() const override { return false; }
  bool UserHasRegisteredAnAccount() const override { return false; }
  const std::string& CurrentToken() const override { return _token; }
  void SetCurrentToken(std::string) override {}
  void RegisterPlayer(const std::string&, const std::string&) override {}
  void CreateAccount(Callback<void(backend::GSError)>) override {}
  void ResetPassword(const std::string&) override {}
  void GetPlayersInstances() override {}
  void GetAccountDetails() override {}
  void ClearAccountDetails() override {}
  void GetInstanceSegments() override {}
  void ClearInstanceSegments() override {}

 private:
  // The getters above return references, so these empty values have to be members: a reference to
  // a temporary would dangle as soon as the call returned.
  std::vector<backend::ServerInfo> _segments;
  std::vector<backend::BattlePassDetails> _passes;
  std::string _token;
};

/// The large card of the general tasks, as the scene places it: built without a task.
struct EventCardTest : test::EquipmentFixture {
  EventCardTest() {
    // The bindings come before Instantiate, which is handed this container to inject the card
    // from.
    container->Bind<MissionController>().As<IMissionController>();
    container->Bind<NoAccount>().As<backend::IAccountManagementController>();
    container->Bind<ui::RewardElement::Factory>();
    card = engine::Instantiate<EventCard>("tasks/event_card", Canvas, {.InjectFrom = *container});
  }

  // The search result is dereferenced at once, so an id passed here must exist in the template.
  const engine::SceneObject& Child(std::string_view id) const { return *card->Node().FindDescendant(id); }
  std::string Term(std::string_view id) const { return Child(id).GetComponent<engine::LocalizedText>()->Term(); }
  std::string Text(std::string_view id) const { return Child(id).GetComponent<engine::Label>()->Text(); }
  float IconAlpha() const { return Child("eventIcon").GetComponent<engine::Image>()->GetColor().A; }

  Ref<EventCard> card;
};

// Until it gets a task the card shows its empty look: no icon, the empty terms, no progress, no collect; a task
// replaces every part of it, and taking the task away brings the empty look back.
TEST_F(EventCardTest, WithoutATaskTheCardShowsItsEmptyLook) {
  // The slider stays visible at zero while the collect button is hidden: empty progress is an
  // empty bar, not a missing one.
  const auto expectEmpty = [&] {
    EXPECT_EQ(IconAlpha(), 0);
    EXPECT_EQ(Term("typeLabel"), "EMPTY");
    EXPECT_EQ(Term("sublineLabel"), "EMPTY");
    EXPECT_EQ(Text("progressLabel"), "");
    EXPECT_FALSE(Child("collectButton").ActiveSelf());
    EXPECT_TRUE(Child("progressSlider").ActiveSelf());
    EXPECT_EQ(Child("progressSlider").GetComponent<engine::Slider>()->Value(), 0);
  };
  expectEmpty();

  auto task = MakeShared<Task>();
  // Type 1 picks the type's term and TaskId 3 the title's. Progress 2 of 4 gives the text "2/4"
  // and a bar at 0.5, which a float holds exactly, so plain equality will do.
  task->TaskId = 3;
  task->Type = 1;
  task->Progress = 2;
  task->Requirement = 4;
  card->SetTask(task);
  EXPECT_EQ(IconAlpha(), 1);
  EXPECT_EQ(Term("typeLabel"), "Common/TaskType/1/Name");
  EXPECT_EQ(Term("sublineLabel"), "Tasks/3/Title");
  EXPECT_EQ(Text("progressLabel"), "2/4");
  EXPECT_EQ(Child("progressSlider").GetComponent<engine::Slider>()->Value(), 0.5F);

  // The same card is used again, so an icon, term or bar value left over from task 3 would fail
  // the second check.
  card->SetTask(nullptr);
  expectEmpty();
}

}  // namespace
}  // namespace corvane::challenges
