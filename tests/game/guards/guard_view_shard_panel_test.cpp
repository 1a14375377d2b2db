/*
 * Checks that an upgrade bought through the shard panel is priced in the currency of its standing
 * and ends in the panel's upgrade event. A test transaction controller takes the place of the
 * bound one, notes the cost of each check and grants it. Each case thus runs from the data set on
 * the panel, through a click on its button, to the recorded cost and the count of upgrades.
 */
#include "game/guards/screen/guard_view_shard_panel.h"

#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "equipment_fixture.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/crafting/model/shard_standing.h"
#include "game/ui/kelmar_button.h"

namespace corvane::guards {
namespace {

/// Grants every check at once, and keeps the prices that it was asked about.
class GrantingTransactions final : public Object, public backend::ITransactionController {
 public:
  const std::vector<Shared<items::Reward>>& CachedRewards() const override { return _none; }
  void AddCachedRewards(const std::vector<Shared<items::Reward>>&) override {}
  void PreProcessTransaction(const items::CostsData& cost, Callback<void(Permission)> callback) override {
    // The cost is stored before the callback runs, so it is already recorded when the panel reacts
    // to the grant, which happens inside this same call.
    Asked.push_back(cost.CurrencyCosts);
    callback(items::TransactionRequestPermission::Create());
  }
  void ProcessResponse(const backend::GSResponse&) override {}
  void ShowAndDisposeCachedRewards(bool, Callback<void()>) override {}
  void ShowAndDisposeCachedRewardsOutcome(bool, Callback<void()>) override {}
  void DisposeCachedRewardsWithoutPopup(Callback<void()>) override {}

  std::vector<backend::GSBalance> Asked;

 private:
  std::vector<Shared<items::Reward>> _none;
};

struct GuardViewShardPanelTest : test::EquipmentFixture {
  GuardViewShardPanelTest() {
    // The existing binding is removed and replaced before the panel is created, because the panel
    // is injected from this container.
    container->Unbind<backend::ITransactionController>();
    container->BindInstance<backend::ITransactionController>(transactions);
    Panel = engine::InstantiateText(R"(
      <Column with="GuardViewShardPanel">
        <Include template="items/shard_panel" id="shards"/>
        <TextButton id="find"/>
        <ActionButton id="unlock" onClick="OnGuardUnlockButtonClick"/>
        <ActionButton id="upgrade" onClick="OnGuardUpgradeButtonClick">
          <Image id="creditsIcon"/><Image id="sparksIcon"/><Label id="price"/>
        </ActionButton>
      </Column>)",
                                    Canvas, {.InjectFrom = *container})
                ->GetComponent<GuardViewShardPanel>();
    Panel->OnUpgrade += {Canvas, [this](const items::TransactionRequestPermission&) { ++Upgrades; }};
  }

  /// Enough shards for the next star of an unlocked guard, at that price.
  static crafting::ShardStanding Standing(Shared<crafting::CurrencyCost> price) {
    // Held equals required, 5 of 5, the smallest number of shards that is still enough.
    return {.Shard = {.Id = 7},
            .Held = 5,
            .Required = 5,
            .IsUnlocked = true,
            .Next = items::ItemData{.Id = 8},
            .Price = std::move(price)};
  }

  GrantingTransactions transactions;
  Ref<GuardViewShardPanel> Panel;
  int Upgrades = 0;
};

// The upgrade is checked against its own currency, and its button shows that currency's icon.
TEST_F(GuardViewShardPanelTest, AnUpgradeIsChargedInTheCurrencyOfItsPrice) {
  using items::Currencies;
  struct Case {
    const char* Type;
    Currencies Currency;
    const char* Icon;
  };
  for (const Case& c :
       {Case{"SPARKS", Currencies::Sparks, "sparksIcon"}, Case{"CREDITS", Currencies::Credits, "creditsIcon"}}) {
    // Emptied for each case, so that the size of 1 checked below counts only this click.
    transactions.Asked.clear();
    // The panel is reused, so the second standing has to replace the currency and icon of the
    // first.
    Panel->SetData(Standing(MakeShared<crafting::CurrencyCost>(c.Type, 40)));
    EXPECT_TRUE(Panel->Node().FindDescendant(c.Icon)->ActiveSelf()) << c.Type;
    Panel->Node().FindDescendant("upgrade")->GetComponent<ui::KelmarButton>()->Click();
    // The click is given time to run its course before the recorded checks are read.
    Frames(30);
    ASSERT_EQ(transactions.Asked.size(), 1u) << c.Type;
    EXPECT_EQ(transactions.Asked[0], items::CostsData(c.Currency, 40).CurrencyCosts) << c.Type;
  }
  // One upgrade for each of the two currencies, so no click was reported twice or lost.
  EXPECT_EQ(Upgrades, 2);
}

}  // namespace
}  // namespace corvane::guards
