/*
 * Terms are read from a table in a temporary folder and translated through the engine's
 * Localization, directly or by a LocalizedText on a label. Faults in terms and rows are read from
 * the captured log. The last test leaves the fixture aside and checks the shipped terms
 * themselves.
 */
#include "engine/text/localization.h"

#include <regex>

#include <gmock/gmock.h>

#include "engine/text/localized_text.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

namespace corvane::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocalizationTest : public testing::Test {
 protected:
  // The table has a byte order mark, both kinds of line end, an empty line, doubled quotes and a
  // line feed within quotes. Test/lines has no German text, and Test/circle names itself as its
  // parameter.
  void SetUp() override {
    Write(
        "\xEF\xBB\xBFKey,English,German\r\n"
        "Test/hello,\"Hello, \"\"{[NAME]}\"\"\",Hallo {[NAME]}\r\n\r\n"
        "Test/pilot,Pilot,Pilotin\n"
        "Test/lines,\"one\ntwo\",\n"
        "Test/circle,({[Test/circle]}),\n");
    _terms.AddSource("Test", _folder.Path());
  }

  void Write(std::string_view csv) { platform::WriteFileAtomically(_folder / "test.csv", csv); }

  test::TestEngine _engine;
  platform::TemporaryFolder _folder;
  Localization& _terms = Localization::Get();
  test::LogCapture _log;
};

// Answers a parameter's name with the term of that name, so that Test/circle leads back to itself.
struct TermsAsParameters : Object, IParameterProvider {
  std::optional<std::string> GetParameterValue(std::string_view name) override {
    return Localization::Get().Translate(name);
  }
};

// An unknown language is refused, and de_AT is taken as German. The empty German Test/lines falls
// back to English, and looking for an absent term with Find logs no error.
TEST_F(LocalizationTest, FindsTermsInTheCurrentLanguageOrTheFirst) {
  EXPECT_EQ(_terms.Find("Test/hello"), "Hello, \"{[NAME]}\"");
  EXPECT_FALSE(_terms.SetLanguage("Klingon"));
  EXPECT_TRUE(_terms.SetLanguage("de_AT"));
  EXPECT_EQ(_terms.Find("Test/pilot"), "Pilotin");
  EXPECT_EQ(_terms.Find("Test/lines"), "one\ntwo");
  EXPECT_EQ(_terms.Find("Test/absent"), std::nullopt);
  EXPECT_THAT(_log.Texts(LogType::Error), testing::IsEmpty());
}

// A is replaced by the translation of the term its value names; B, which has no value, and the
// stray brackets stay as written. Verbatim keeps a player's text from being taken for a term.
TEST_F(LocalizationTest, ParametersMayBeTermsUnlessAPlayerWroteThem) {
  EXPECT_EQ(_terms.ApplyParameters("]} {[ {[A]} {[B]} {[", {{"A", "Test/pilot"}}), "]} {[ Pilot {[B]} {[");
  const std::string written = _terms.ApplyParameters("{[A]}", {{"A", Verbatim("Test/pilot")}});
  EXPECT_EQ(RichText::Parse(written).PlainText(), "Test/pilot");

  const auto provider = MakeOwned<TermsAsParameters>();
  _terms.AddProvider(*provider);
  EXPECT_THAT(*_terms.Translate("Test/circle"), testing::StartsWith("(("));
}

TEST_F(LocalizationTest, FaultyRowsAreReportedWithTheirLinesAndTheRestIsKept) {
  Write("Key,English,German\nTest/a,\"1\n2\",b\nTest/b,one, two,drei\nTest/a,x,y\nTest/c,x,y\nTest/d,x,\"y\n");
  EXPECT_FALSE(_terms.UpdateSources());
  EXPECT_THAT(_log.Texts(LogType::Error),
              ElementsAre(HasSubstr("test.csv:4"), HasSubstr("test.csv:5"), HasSubstr("test.csv:7")));
  EXPECT_THAT(_terms.FindSource("Test")->KeysStartingWith("Test/"), ElementsAre("Test/a", "Test/c"));
}

TEST_F(LocalizationTest, ALabelFollowsTheLanguageAlsoWhileInactiveButNotWhileDisabled) {
  auto& text = SceneObject::Create("Text").AddComponent<LocalizedText>();
  const Label& label = text.SetTerm("Test/hello").SetParameter("NAME", "Test/pilot").GetLabel();
  _terms.SetLanguage("german");
  EXPECT_EQ(label.Text(), "Hallo Pilotin");

  text.SetActive(false);
  _terms.SetLanguage("English");
  text.SetActive(true);
  EXPECT_EQ(label.Text(), "Hello, \"Pilot\"");

  text.SetEnabled(false);
  text.GetLabel().SetText("plain");
  _terms.SetLanguage("German");
  EXPECT_EQ(label.Text(), "plain");
}

// The function is asked at once and again for German. After SetTerm it is not asked any more, so
// the count stays at 2.
TEST_F(LocalizationTest, ALabelShowingATextOfAServiceAsksItAgainAtEachChangeOfLanguage) {
  auto& text = SceneObject::Create("Text").AddComponent<LocalizedText>();
  int asked = 0;
  const Label& label =
      text.SetText({&text, [&] { return std::to_string(++asked) + *_terms.Translate("Test/pilot"); }}).GetLabel();
  EXPECT_EQ(label.Text(), "1Pilot");
  _terms.SetLanguage("german");
  EXPECT_EQ(label.Text(), "2Pilotin");
  // A term takes its place.
  text.SetTerm("Test/pilot");
  _terms.SetLanguage("English");
  EXPECT_EQ(std::tuple(label.Text(), asked), std::tuple("Pilot", 2));
}

// The former term's text must go too, and the second request for the absent one adds no message.
TEST_F(LocalizationTest, AMissingTermShowsNothingAndIsReportedOnce) {
  auto& text = SceneObject::Create("Text").AddComponent<LocalizedText>();
  EXPECT_EQ(text.SetTerm("Test/pilot").SetTerm("Test/absent").GetLabel().Text(), "");
  EXPECT_EQ(Localize("Test/absent"), "");
  EXPECT_THAT(_log.Texts(LogType::Error), ElementsAre("Missing term: Test/absent"));
}

// A set, so that translations may order or repeat their parameters differently.
std::set<std::string> ParametersOf(const std::string& text) {
  static const std::regex parameter(R"(\{\[[^\]]*\]\})");
  return {std::sregex_token_iterator(text.begin(), text.end(), parameter), std::sregex_token_iterator()};
}

// A missing translation would not show by itself, since the first language steps in; so a text may
// be empty only where the first one is.
TEST(ShippedTerms, AreWellFormedAndCompleteInEveryLanguage) {
  const test::TestEngine engine;
  EXPECT_TRUE(Localization::Get().UpdateSources());
  EXPECT_THAT(Localization::Get().Languages(), ElementsAre("English", "German"));
  for (const Ref<TermSource>& source : Localization::Get().Sources()) {
    for (const TermSource::Term& term : source->Terms()) {
      for (const std::string& text : term.Texts) {
        EXPECT_EQ(text.empty(), term.Texts[0].empty()) << term.Key;
        EXPECT_EQ(ParametersOf(text), ParametersOf(term.Texts[0])) << term.Key;
      }
    }
  }
}

}  // namespace
}  // namespace corvane::engine
