/*
 * Checks the texts that players see and enter: shortened numbers, terms with bound values, emoji
 * codes, names and e-mail addresses. The fixture starts an engine with an initialized localization
 * controller, and tests either call the formatting helpers directly or bind values to a label and
 * read what it shows. The language is state shared by helpers and labels, so a switch alters the
 * results of both. The emoji and e-mail tests at the end need no engine.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/app/string_extensions.h"
#include "game/data/localization/emoji_processor.h"
#include "game/data/localization/localization_controller.h"
#include "game/data/localization/localization_extension.h"
#include "game/data/localization/localization_helper.h"
#include "game/data/localization/no_emoji_validator.h"
#include "game/guards/model/squad.h"
#include "game/items/model/gs_item.h"
#include "support/test_engine.h"

namespace corvane::test {
namespace {

using namespace data;
using namespace data::LocalizationHelper;

// The engine is a base class and the controller a member, so the engine is up before the
// controller is made and outlives it.
class GameLocalizationTest : public testing::Test, public TestEngine {
 protected:
  GameLocalizationTest() { controller.Initialize(); }

  engine::LocalizedText& Show(std::string_view term) {
    return *Build(fmt::format(R"(<Label term="{}" with="AttachEmojiProcessor"/>)", term))
                .GetComponent<engine::LocalizedText>();
  }

  LocalizationController controller{nullptr, nullptr};
};

TEST_F(GameLocalizationTest, CurrenciesAreCutToFiveFigures) {
  // Below a million the number is grouped in full. Above, digits are cut, not rounded: 123,456,789
  // gives 123.45M. Trailing zeros go in 12M and 12.3M but stay in 1.000M, and a negative amount is
  // never shortened here.
  const std::pair<std::int64_t, const char*> cases[] = {{0, "0"},
                                                        {999'999, "999,999"},
                                                        {1'000'000, "1.000M"},
                                                        {1'234'567, "1.234M"},
                                                        {12'345'678, "12.345M"},
                                                        {12'000'000, "12M"},
                                                        {12'300'000, "12.3M"},
                                                        {123'456'789, "123.45M"},
                                                        {1'234'567'890, "1.234B"},
                                                        {1'234'567'890'123, "1.234"},
                                                        {-5'000'000, "-5,000,000"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(FormatCurrencyNumber(number), text);
}

TEST_F(GameLocalizationTest, StatsAreCutToThreeFigures) {
  // Digits are cut here too, as 99.99 gives 99.9. Yet 999.996 gives 1K and not 999, because it
  // counts as 1000 once taken to two decimals. Negative numbers are shortened like positive ones.
  const std::pair<float, const char*> cases[] = {
      {0, "0"},         {5, "5"},         {0.25f, "0.25"},   {100, "100"},       {12.5f, "12.5"},
      {99.99f, "99.9"}, {123.45f, "123"}, {999.996f, "1K"},  {1000, "1K"},       {1234, "1.23K"},
      {12345, "12.3K"}, {123456, "123K"}, {1500.5f, "1.5K"}, {1234567, "1.23M"}, {-1234, "-1.23K"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(FormatStatsNumber(number), text);
  EXPECT_EQ(FormatStatsNumber(0.25f, true), "25%");
}

TEST_F(GameLocalizationTest, GermanChangesTextsAndSeparators) {
  // The reference is kept over the change of language below, where the same label must turn to
  // "Runde 3" without a new binding.
  const engine::Label& round = BindCount(Show("Interface/Battle/round"), 3).GetLabel();
  EXPECT_EQ(round.ShownText(), "Round 3");
  EXPECT_EQ(GetFreeLocalized(), "Free");
  EXPECT_EQ(BindCount(Show("Tasks/5/Title"), 3000).GetLabel().ShownText(), "Earn 3000 credits");

  controller.SetCurrentLanguage("german");
  // An unknown language leaves the current one in place, while "german" above is matched in any
  // case.
  controller.SetCurrentLanguage("Klingon");
  EXPECT_EQ(controller.CurrentLanguage(), "German");
  EXPECT_EQ(round.ShownText(), "Runde 3");
  EXPECT_EQ(GetFreeLocalized(), "Gratis");
  EXPECT_EQ(FormatCurrencyNumber(12'500), "12.500");
  EXPECT_EQ(FormatCurrencyNumber(12'500'000), "12,5 Mio.");
  EXPECT_EQ(FormatStatsNumber(12.5f), "12,5");
  EXPECT_EQ(BindCount(Show("Tasks/5/Title"), 3000).GetLabel().ShownText(), "Verdiene 3000 Credits");
  // Bound counts and fractions are shown without separators, unlike the currency texts.
  EXPECT_EQ(BindFraction(Show("Parameter/Fraction"), 1200, 3000).GetLabel().ShownText(), "1200/3000");
}

TEST_F(GameLocalizationTest, ATextCanEmbedATermButAPlayersNameCannot) {
  // The known term is replaced, and the unknown one stays as written.
  EXPECT_EQ(BindLocalizedValues("5 {[Common/XP]} {[OTHER]}", {}), "5 XP {[OTHER]}");
  engine::LocalizedText& text = Show("Parameter/SquadName");
  // A name that equals a term, embeds one or holds markup must be shown letter for letter.
  for (const char* name : {"Common/XP", "{[Common/XP]}", "<b>bold"}) {
    EXPECT_EQ(BindSquadName(text, {.Name = name}).GetLabel().ShownText(), name);
  }
}

// Initialize has run in the fixture, but the controller is ready only after the import.
TEST_F(GameLocalizationTest, AnImportOfTheTermsMarksTheControllerReady) {
  ASSERT_FALSE(controller.IsInitialized());
  ASSERT_TRUE(engine::Localization::Get().Sources().front()->Import());
  EXPECT_TRUE(controller.IsInitialized());
  controller.Dispose();
}

TEST_F(GameLocalizationTest, ItemsFillTheirParameters) {
  const items::GSItem item{.CategoryID = 3, .StarRating = 2};
  // The item has no name, so its place stays empty. The last argument turns the rating of 2 into
  // two star codes; without it the rating is a plain number.
  EXPECT_EQ(BindGSItem(item, "{[ITEM_CATEGORY]}|{[ITEM_NAME]}|{[ITEM_STAR_RATING]}", true), "Weapon||:star::star:");
  EXPECT_EQ(BindGSItem(items::GSItem(), "{[ITEM_STAR_RATING]}"), "1");
}

TEST_F(GameLocalizationTest, NamesTakeLettersButNoEmojiOrLooseAccents) {
  const auto validator = Build(R"(<TextField with="NoEmojiValidator"/>)").GetComponent<NoEmojiValidator>();
  // The validator returns an accepted character and zero for a refused one. The loops go over
  // strings, since a bare literal would also yield its closing zero.
  for (const char32_t accepted : std::u32string(U"aß 7Ж!")) EXPECT_EQ(validator->Validate(accepted), accepted);
  for (const char32_t refused : std::u32string(U"\u0301^©\U0001F600漢")) EXPECT_EQ(validator->Validate(refused), 0u);
}

TEST(EmojiProcessorTest, ReplacesKnownCodesOnly) {
  EXPECT_EQ(KelmarEmojiProcessor::PreprocessText("Win: :star::battle:"),
            R"(Win: <sprite name="star"><sprite name="battle">)");
  // Codes are matched in exact case and without spaces. In "a:b:star:" the colons pair from the
  // left, so ":b:" uses up the one that ":star:" would need.
  for (const char* text : {":smile:", ":Star:", "a:b:star:", ": star:", "12:30:", ":"}) {
    EXPECT_EQ(KelmarEmojiProcessor::PreprocessText(text), text);
  }
}

TEST(IsEmailTest, ChecksTheForm) {
  // Quoted local parts and bracketed addresses of four numbers are accepted.
  for (const char* good : {"Ada.L+x@mail.example.org", "a@[10.0.0.1]", R"("a b"@example.org)"})
    EXPECT_TRUE(IsEmail(good)) << good;
  // Among the refused forms are a dot doubled or at the end of the local part, a domain without a
  // dot, and a last part of one letter.
  for (const char* bad : {"", "a@", "@example.org", "a..b@example.org", "a.@example.org", "a@example", "a@example.o",
                          "a@b@example.org", "a b@example.org", "a@[1.2.3]"}) {
    EXPECT_FALSE(IsEmail(bad)) << bad;
  }
}

}  // namespace
}  // namespace corvane::test
