/*
 * Scenes are built from short pieces of markup and read back to see what became of values,
 * references, events, includes, styles and faults. The fixture writes two templates before each
 * test, which the markup includes by name. What events do is read from a trace: a test drops what
 * building left there with TakeTrace, fires, and compares what came since.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/scene/assembly.h"
#include "engine/scene/probes.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/settings.h"
#include "engine/scene/theme.h"
#include "support/test_assets.h"
#include "support/test_engine.h"

namespace corvane::test {
namespace {

using namespace engine;
using testing::HasSubstr;

class TemplateTest : public testing::Test, public TestAssets, public TestEngine {
 protected:
  // The title has no default, so an include without one gets no heading; the number is 7 unless
  // given. Children of an include go into body, the slot.
  TemplateTest() {
    Write("templates/frame.xml", R"x(
      <Probe params="title; number=7" number="$number">
        <Probe id="heading" text="$title" if="$title"/>
        <Object id="body" slot="true"/>
        <Probe id="close" onFired="Note(closed)"/>
      </Probe>)x");
    Write("templates/loop.xml", "<Object><Include template='loop'/></Object>");
  }

  // Both pointers are followed unchecked, so the path must lead to an object with a Probe.
  static Probe& At(SceneObject& root, std::string_view path) { return *root.Find(path)->GetComponent<Probe>(); }

  // Gives the message of a MarkupError, or "no error", with which a comparison fails readably.
  // Other exceptions pass through to the test.
  template <class Action>
  static std::string ErrorOf(Action action) {
    try {
      action();
    } catch (const MarkupError& error) {
      return error.what();
    }
    return "no error";
  }
};

// The partner is named before its object appears, and that object has a Probe only through the
// attribute Probe.text. Part is filled by the child with the id part, without an attribute for it.
TEST_F(TemplateTest, SetsValuesListsAndReferences) {
  SceneObject& root = Build(R"(
    <ProbeOwner number="3" tint="#ff0000/0.5" partner="later" source="frame">
      <rows><item count="2" target="part" weights="1 2.5"/><item target="."/></rows>
      <Probe id="part">Hello</Probe>
      <Object id="later" Probe.text="added"/>
    </ProbeOwner>)");
  const Probe& probe = *root.GetComponent<Probe>();
  EXPECT_EQ(probe.Number, 3);
  EXPECT_EQ(probe.Tint, Color::Red.WithAlpha(0.5f));
  EXPECT_EQ(probe.Partner->Text, "added");
  EXPECT_EQ(root.GetComponent<ProbeOwner>()->Part->Text, "Hello");
  ASSERT_EQ(probe.Rows.size(), 2u);
  EXPECT_EQ(probe.Rows[0].Target->Name(), "part");
  EXPECT_EQ(probe.Rows[0].Weights, (std::vector{1.0f, 2.5f}));
  EXPECT_EQ(probe.Rows[1].Target, &root);
}

// An operation without a target goes up to the nearest component that has it, here on top. Take
// without an argument gets the event's 4, Take(9) its own 9.
TEST_F(TemplateTest, EventsCallTheNearestOrTheNamedOperation) {
  SceneObject& root = Build(R"x(
    <ProbeOwner name="top">
      <Probe id="part" onFired="Take; Take(9); other.Note(hi); other.SetActive(false)"/>
      <Probe id="other"/>
    </ProbeOwner>)x");
  TakeTrace();
  At(root, "part").Fired(4);
  EXPECT_EQ(TakeTrace(), "top.took4 top.took9 other.hi other.disable");
}

// The child heading shares its id with a part of the template: first.heading means the template's,
// and the child is found below body. Without an id, the second include goes by its template's
// name.
TEST_F(TemplateTest, IncludesTakeParametersOverridesAndChildren) {
  SceneObject& root = Build(R"(
    <Probe partner="first.heading">
      <Include id="first" template="frame" title="One" with="TickingProbe" heading.number="5" close.onFired="Note">
        <Probe id="heading" text="mine"/>
        <Probe name="badge" in="close"/>
      </Include>
      <Include template="frame" number="8" close.active="false"/>
    </Probe>)");
  EXPECT_EQ(root.GetComponent<Probe>()->Partner->Text, "One");
  EXPECT_EQ(At(root, "first").Number, 7);
  EXPECT_EQ(root.Find("first")->GetComponents<Probe>().size(), 1u) << "a subclass takes its base's place";
  EXPECT_TRUE(root.Find("first")->GetComponent<TickingProbe>());
  EXPECT_EQ(At(root, "first/heading").Number, 5);
  EXPECT_EQ(At(root, "first/body/heading").Text, "mine");
  EXPECT_TRUE(root.Find("first/close/badge"));
  EXPECT_EQ(At(root, "frame").Number, 8);
  EXPECT_FALSE(root.Find("frame/heading"));
  EXPECT_FALSE(root.Find("frame/close")->ActiveSelf());
  TakeTrace();
  At(root, "first/close").Fired(1);
  // Note replaced Note(closed) and, having no argument, passes on the 1 that was fired.
  EXPECT_EQ(TakeTrace(), "close.1");
}

// For a, the style's LOUD beats the default, but the attribute's 2 beats the 12 of base. Chip b
// has no words, so its text stays at the default; in c the doubled dollar stands for a plain one.
TEST_F(TemplateTest, OwnAttributesWinOverStylesAndThoseOverDefaults) {
  Theme theme;
  theme.Add(Markup::Parse(R"(
    <Theme>
      <Values gap="12"/>
      <Defaults for="Probe" text="default" number="1"/>
      <Style name="base" number="$gap"><Object name="trim"/></Style>
      <Style name="loud" style="base" text="LOUD"/>
      <Widget name="Chip" params="words"><TickingProbe style="base" text="$words"/></Widget>
    </Theme>)",
                          "theme"));
  const auto markup = Markup::Parse(
      "<Probe><Probe id='a' number='2' style='loud'/><Chip id='b'/><Chip id='c' words='$$5'/></Probe>", "test");
  SceneObject& root = Assembly::BuildTemplate(Blueprint::Compile(markup, theme), nullptr);
  const auto values = [&](const char* id) { return fmt::format("{} {}", At(root, id).Text, At(root, id).Number); };
  EXPECT_EQ(values("a"), "LOUD 2");
  EXPECT_EQ(values("b"), "default 12");
  EXPECT_EQ(values("c"), "$5 12");
  EXPECT_TRUE(root.Find("a/trim"));
}

// The row is copied twice over, so a copy must be as well wired as its original. The cell lies
// within and is replaced by the copy's own; part lies outside and stays the same object.
TEST_F(TemplateTest, ACloneWiresInwardsToItselfAndOutwardsToTheOriginalsNeighbours) {
  SceneObject& root = Build(R"(
    <ProbeOwner name="list">
      <Probe id="row" active="false" partner="cell" onFired="Take"><Probe id="cell" partner="part"/></Probe>
      <Probe id="part"/>
    </ProbeOwner>)");
  const Ref<Probe> copy = Clone(*Clone(At(root, "row")), root, {.Active = true});
  EXPECT_TRUE(copy->Partner->Node().IsWithin(copy->Node()));
  EXPECT_EQ(copy->Partner->Partner, &At(root, "part"));
  TakeTrace();
  copy->Fired(2);
  EXPECT_EQ(TakeTrace(), "list.took2");
}

TEST_F(TemplateTest, MistakesNameTheirLineAndLeaveNothingBehind) {
  const std::pair<const char*, const char*> cases[] = {
      {"<Probe>\n<Probe</Probe>", "text:2: "},
      {"<Probe>\n<Prob/></Probe>", "text:2: 'Prob' is neither"},
      {"<Probe\n nuber='1'/>", "text:2: there is no field 'nuber' in Probe"},
      {"<Probe\n\n number='x'/>", "text:3: "},
      {"<Probe tint='acent'/>", "a colour of the theme"},
      {"<Probe partner='nobody'/>", "there is no id 'nobody'"},
      {"<Probe partner='a'><Object id='a'/></Probe>", "'a' has no Probe"},
      {"<Probe><Object id='a'/>\n<Object id='a'/></Probe>", "text:2: the id 'a' is already taken"},
      {"<ProbeOwner/>", "ProbeOwner needs 'part'"},
      {"<Probe onFired='Nope'/>", "no component has the operation 'Nope'"},
      {"<ProbeOwner part='.' onFired='Take(x)'/>", "text:1: "},
      {"<Probe>\n<rows><item cont='1'/></rows></Probe>", "text:2: "},
      {"<Probe source='missing'/>", "there is no template 'missing'"},
      {"<Probe text='$nothing'/>", "$nothing is neither"},
      {"<Probe style='nothing'/>", "no style 'nothing'"},
      {"<Probe layer='32'/>", "no layer 32"},
      {"<Include template='frame' nobody.text='x'/>", "has the id 'nobody'"},
      {"<Include template='../frame'/>", "there is no template"},
      {"<Include template='loop'/>", "assets/templates/loop.xml:1: a template or style includes itself"},
  };
  for (const auto& [xml, message] : cases) {
    EXPECT_THAT(ErrorOf([&] { Build(xml); }), HasSubstr(message)) << xml;
    // A failed build must take down what it had made, or the next case would begin with leftovers.
    EXPECT_TRUE(Scenes().AllRoots().empty()) << xml;
  }
}

TEST_F(TemplateTest, SettingsAreRecordsWithLinesInTheirErrors) {
  Write("settings/good.xml", "<Rows><item count='4'><weights><item>2</item></weights></item></Rows>");
  Write("settings/bad.xml", "<Rows>\n<item/>\n<item\n count='many'/></Rows>");
  EXPECT_EQ(LoadSettings<std::vector<Probe::Row>>("settings/good").at(0).Weights.at(0), 2);
  EXPECT_THAT(ErrorOf([] { LoadSettings<std::vector<Probe::Row>>("settings/bad"); }),
              HasSubstr("settings/bad.xml:4: "));
}

}  // namespace
}  // namespace corvane::test
