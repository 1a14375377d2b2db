#include "game/quests/screens/quest_node.h"

#include "../guards/equipment_fixture.h"
#include "core/signal_bus.h"
#include "engine/text/localized_text.h"
#include "game/data/assets/i_download_controller.h"
#include "game/economy/rewards/potential_rewards_popup_signal.h"
#include "game/quests/screens/quest_map_widgets.h"
#include "game/quests/service/i_quest_service.h"
#include "game/quests/service/quest_line_dialogue_manager.h"
#include "game/ui/menu/menu_tile.h"

namespace corvane::quests {
namespace {

/// One quest line as the service holds it. A restriction counts as met unless it is a level to reach.
class OneLineQuests final : public Object, public IQuestService {
 public:
  // The line is shared with the fixture, which hands a quest of the same line to the node, so
  // service and node look at the same quest objects.
  explicit OneLineQuests(Shared<QuestLineData> line) : _line(std::move(line)) {}

  int Priority() const override { return 0; }
  // Together with the two answers below, this presents a service that has already started and
  // holds nothing up.
  bool IsInitialized() const override { return true; }
  bool IsInitializing() const override { return false; }
  bool IsBlocking() const override { return false; }
  Async<bool> InitializeAsync() override { return {}; }

  Difficulty CurrentDifficulty() const override { return Difficulty::Easy; }
  Async<QuestDifficultySelectorData> ChangeDifficulty(Difficulty) override { return {}; }
  int CurrentDifficultyStars() const override { return 0; }
  int CurrentDifficultyMaxStars() const override { return 0; }
  Lines QuestLines() const override { return {_line}; }
  const std::map<Difficulty, Lines>& AllQuestLineDifficulties() const override { return _all; }
  Async<std::optional<Lines>> GetQuestLinesAsync(bool) override { return {}; }
  // The id is ignored: whatever line is asked for, the quests of the only one come back.
  std::vector<Shared<QuestData>> GetQuestsOfQuestLine(int) const override { return _line->QuestCollection.Values(); }
  std::vector<QuestLineTileData> QuestLinesData(std::optional<QuestLineLocation>) override { return {}; }
  items::QuestRewardsCollection GetQuestRewards(const QuestTileData&) const override { return {}; }
  // The level itself is not compared: a "minLevel" restriction fails whatever it asks for, and
  // "hasItem" passes without any item. An empty list counts as met, because none_of is true for an
  // empty range.
  bool CheckQuestRestrictions(const std::vector<Shared<RestrictionData>>& restrictions) const override {
    return std::ranges::none_of(restrictions, [](const auto& restriction) { return restriction->Type == "minLevel"; });
  }
  int TotalCollectibleQuests() const override { return 0; }
  int GetCollectibleQuestsFromQuestLine(int) const override { return 0; }
  Async<Shared<QuestLineData>> JoinQuestLine(int) override { return {}; }
  Async<UnlockedQuest> UnlockQuest(int, int) override { return {}; }
  Async<bool> InitiateChallenge(int, int, int, int, std::optional<Difficulty>) override { return {}; }
  Async<> AutoWin(int, int, int, int, int, std::optional<Difficulty>) override { return {}; }
  Async<std::optional<int>> CloseQuest(Difficulty, int, int, bool) override { return {}; }
  Async<> InitiateChallengeContinous(int, std::optional<int>) override { return {}; }
  std::optional<Challenge> PreviousChallenge() const override { return {}; }
  void BattleEnded() override {}
  bool RetryPreviousChallenge() override { return false; }
  void InitiateNextChallenge() override {}
  bool HasNextQuest() override { return false; }
  bool IsNextQuestIncomplete() override { return false; }
  bool IsPreviousQuestIncomplete() override { return false; }
  Async<std::vector<QuestLineRewardData>> GetQuestLineRewardData(Difficulty) override { return {}; }
  bool HasAvailableQuestLineReward(int&, int&) override { return false; }
  Async<bool> CollectQuestLineReward() override { return {}; }

 private:
  Shared<QuestLineData> _line;
  // Stays empty. It is a member because AllQuestLineDifficulties returns a reference, which needs
  // an object that outlives the call.
  std::map<Difficulty, Lines> _all;
};

struct NoDownloads final : Object, data::IDownloadController {
  void GetImage(std::string, const Ref<engine::Image>&) override {}
  Async<engine::Sprite> GetImage(std::string) override { return {}; }
  Async<std::optional<std::string>> GetBytes(std::string) override { return {}; }
  Async<std::optional<std::string>> GetText(std::string) override { return {}; }
};

// Both ids repeat values from the JSON in the fixture, questLineID 3 and the questID of "b", and
// must change together with it.
constexpr int Line = 3;
constexpr int Restricted = 32;

/// The second quest of a line is the current one and not yet unlocked; of its two restrictions only the level fails.
struct QuestNodeTest : test::EquipmentFixture {
  QuestNodeTest() {
    // The bindings come before the node is instantiated, because the node is injected from this
    // container.
    container->BindInstance<IQuestService>(quests);
    container->BindInstance<data::IDownloadController>(downloads);
    container->BindInstance(dialogues);
    container->Bind<ui::RewardElement::Factory>();
    node = engine::Instantiate<QuestNode>("quests/_map_quest_node", Canvas, {.InjectFrom = *container});
    // Position 1 is quest "b" with id 32. at() throws if the line ever holds fewer than two
    // quests, so shortening the JSON fails here and not in a later check.
    node->Initialize(node->GetComponent<ui::MenuTile>(), line->QuestCollection.Values().at(1), 1, Line, 1);
  }

  const engine::SceneObject& Child(std::string_view id) const { return *node->Node().FindDescendant(id); }

  // Collects the localization terms and not the displayed texts, so the expected strings do not
  // depend on a language or on translated wording.
  std::vector<std::string> ListedRestrictions() const {
    std::vector<std::string> terms;
    for (const auto& entry : Child("restrictions").GetComponentsInChildren<RestrictionEntry>())
      terms.push_back(entry->GetComponentInChildren<engine::LocalizedText>()->Term());
    return terms;
  }

  // currentIndex 1 points at "b", the quest the node is given. "a" is complete, so the quest
  // before it does not stand in the way; what holds "b" back is its level restriction.
  Shared<QuestLineData> line = MakeShared<QuestLineData>(FromJsonText<QuestLineData>(R"({"questLineID": 3,
    "state": "active", "currentIndex": 1, "quests": {
      "a": {"questID": 31, "open": false, "complete": true},
      "b": {"questID": 32, "open": false, "complete": false,
            "restrictions": [{"type": "hasItem", "itemID": 7}, {"type": "minLevel", "level": 12}]}}})"));
  // Has to be declared after line, since members are constructed in the order of declaration and
  // this one copies that pointer.
  OneLineQuests quests{line};
  NoDownloads downloads;
  QuestLineDialogueManager dialogues{{}};
  // Declared last, so the reference is released before the stub services that the node was
  // injected with are destroyed.
  Ref<QuestNode> node;
};

// Shown first, the current quest is highlighted and offers no unlock, but lists nothing yet; once it becomes the active
// one, the restrictions that still fail are listed, and only those, in place of the description.
TEST_F(QuestNodeTest, TheUnmetRestrictionsAreListedOnceTheQuestBecomesTheActiveOne) {
  EXPECT_TRUE(Child("highlightedBorder").ActiveSelf());
  EXPECT_FALSE(Child("unlockButton").ActiveSelf());
  EXPECT_FALSE(Child("restrictions").ActiveSelf());
  EXPECT_TRUE(Child("descriptionText").ActiveSelf());

  // The checks follow without running a frame, so the node has to react while the signal is being
  // fired.
  bus.Fire(ActiveQuestChangedSignal{.Index = 1, .QuestLineId = Line, .QuestId = Restricted});
  EXPECT_TRUE(Child("restrictions").ActiveSelf());
  // The whole list is compared, so a listed hasItem restriction would fail the test: the stub
  // reports that one as met.
  EXPECT_EQ(ListedRestrictions(), std::vector<std::string>{"Quests/Restriction/minLevel/Descr"});
  EXPECT_FALSE(Child("descriptionText").ActiveSelf());
  EXPECT_FALSE(Child("unlockButton").ActiveSelf());
  // One restriction still fails, so neither the button nor the text that announces the unlock may
  // appear.
  EXPECT_FALSE(Child("readyToUnlockText").ActiveSelf());
}

// Another quest becoming the active one leaves the node as it was.
TEST_F(QuestNodeTest, AnotherQuestBecomingActiveListsNothing) {
  // The signal names the same line but position 0 and quest 31, so matching on the line alone
  // would wrongly change this node.
  bus.Fire(ActiveQuestChangedSignal{.Index = 0, .QuestLineId = Line, .QuestId = 31});
  EXPECT_FALSE(Child("restrictions").ActiveSelf());
  EXPECT_TRUE(Child("descriptionText").ActiveSelf());
}

}  // namespace
}  // namespace corvane::quests
