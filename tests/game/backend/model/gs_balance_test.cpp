/*
 * A wallet is parsed from JSON, changed or combined, and compared with another wallet or with its
 * exact JSON text. The cases fix how key spelling, absent amounts and zero amounts are treated.
 */
#include "game/backend/model/gs_balance.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/fields.h"

namespace corvane::backend {
namespace {

GSBalance Wallet(std::string_view json) {
  return FromJsonText<GSBalance>(json);
}

TEST(GSBalance, NamedAmountsFallBackOnUpperCaseKeys) {
  // Experience() finds "XP" when "xp" is absent, but indexing does not. A timer of 0 reads as
  // nothing, while a ticket count of 0 stays 0.
  GSBalance wallet = Wallet(R"({"XP":250,"timer":0,"ticket3":0})");
  EXPECT_EQ(wallet.Experience(), 250);
  EXPECT_EQ(wallet[items::Currencies::XP], 0);
  EXPECT_EQ(wallet.Timer(), std::nullopt);
  EXPECT_EQ(wallet.GetTicket(3), 0);
  EXPECT_EQ(wallet.GetTicket(4), std::nullopt);

  // The setter adds "xp" beside "XP" and the lower-case key then wins. Clearing the timer stores
  // -1.
  wallet.SetExperience(300);
  wallet.SetTimer(std::nullopt);
  EXPECT_EQ(wallet.Experience(), 300);
  EXPECT_EQ(ToJsonText(wallet), R"({"XP":250,"timer":-1,"ticket3":0,"xp":300})");
}

TEST(GSBalance, SumsFoldTheSpellingOfKeys) {
  EXPECT_EQ(Wallet(R"({"Credits":100})") + Wallet(R"({"credits":50,"SPARKS":5})"),
            Wallet(R"({"credits":150,"sparks":5})"));
  EXPECT_EQ(Wallet(R"({"credits":100})") - Wallet(R"({"CREDITS":30})"), Wallet(R"({"credits":70})"));
  // With both spellings present the lower-case amount counts, in either order: 300 + 1 = 301, not
  // 551.
  for (const char* both : {R"({"XP":250,"xp":300})", R"({"xp":300,"XP":250})"}) {
    EXPECT_EQ(Wallet(both) + Wallet(R"({"xp":1})"), Wallet(R"({"xp":301})")) << both;
  }
}

TEST(GSBalance, TakesADeltaOffFourCurrencies) {
  GSBalance wallet = Wallet(R"({"credits":100,"xp":50,"ticket1":2})");
  // Credits become 100 - 30 = 70, ticket1 stays 2, and absent sparks and upgradepoints are written
  // as 0.
  wallet.CalculateWithDelta(Wallet(R"({"credits":30,"xp":50,"ticket1":1})"));
  EXPECT_EQ(ToJsonText(wallet), R"({"credits":70,"xp":0,"ticket1":2,"sparks":0,"upgradepoints":0})");
}

TEST(GSBalance, Affordability) {
  const std::pair<const char*, bool> cases[] = {{"{}", true},
                                                {R"({"CREDITS":100})", true},
                                                {R"({"credits":101})", false},
                                                {R"({"sparks":0})", true},
                                                {R"({"credits":1,"sparks":1})", false}};
  for (const auto& [cost, affordable] : cases) {
    EXPECT_EQ(GSBalance::CanDoTransaction(Wallet(R"({"credits":100})"), Wallet(cost)), affordable) << cost;
  }
}

}  // namespace
}  // namespace corvane::backend
