/*
 * Exercises small scene components by building markup, stepping the engine by frames, and reading
 * the state left on transforms, materials, canvases and labels. Tests that use the fixture mostly
 * put a tree under Root with Show or Engine.Build, change something, run frames so that the
 * components can react, then compare. Some effects are checked with no frame in between because
 * they must happen within the call itself, such as swapping a finish or following the safe area.
 * The last test needs no scene and checks a plain value type.
 */
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "core/time.h"
#include "engine/automation/preview.h"
#include "engine/render/model_renderer.h"
#include "engine/render/window.h"
#include "engine/scene/transform.h"
#include "engine/text/font_material.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/ui_fixture.h"
#include "game/app/scene_helpers.h"
#include "game/ui/button_style.h"
#include "game/ui/header/static_canvas.h"
#include "game/ui/kelmar_button.h"
#include "game/ui/layout/size_followers.h"
#include "game/ui/ui_canvas.h"

namespace corvane::ui {
namespace {

using namespace engine;

class SceneComponentsTest : public UiTest {};

// Each enable draws afresh from the size that the object woke with, so the sizes never compound, while the turns
// about z add up.
TEST_F(SceneComponentsTest, RandomizeSizesFromItsOwnScaleAndTurnsAddUp) {
  // A row of the table names the two switches as markup attributes and says which effect they must
  // have, so that each effect is tested with the other one off.
  struct Case {
    const char* switches;
    bool scales;
    bool turns;
  };
  for (const Case& test : {Case{R"(RandomScale="false" RandomRotation="false")", false, false},
                           Case{R"(RandomScale="true" RandomRotation="false")", true, false},
                           Case{R"(RandomScale="false" RandomRotation="true")", false, true}}) {
    SCOPED_TRACE(test.switches);
    // The object wakes at scale 2, so a draw between 1.5 and 2 must give a scale between 3 and 4.
    Root = Engine.Build(fmt::format(R"(<Object scale="2" with="Randomize" {} MinScale="1.5" MaxScale="2"
                                                MinRotation="10" MaxRotaion="20"/>)",
                                    test.switches));
    Engine.Frames();
    Transform& transform = Root->GetTransform();
    // Holds the angle of the previous enable, so that the range is checked on the step and not on
    // the sum. Three steps of at most 20 degrees reach 60 at most, far from the half turn past
    // which an angle read back from a quaternion becomes ambiguous.
    float lastAngle = 0;
    for (int enable = 1; enable <= 3; ++enable) {
      const float scale = transform.LocalScale().x;
      // Were the sizes to compound, the second enable would give at least 2 * 1.5 * 1.5 = 4.5 and
      // fail the upper bound.
      if (test.scales) {
        EXPECT_GE(scale, 3);
        EXPECT_LE(scale, 4);
      } else {
        EXPECT_EQ(scale, 2);
      }
      const float angle = glm::degrees(glm::angle(transform.LocalRotation()));
      if (test.turns) {
        // The angle alone carries no sign, so the axis is checked too: a turn the other way would
        // show as z near -1.
        EXPECT_NEAR(glm::axis(transform.LocalRotation()).z, 1, 1e-4);
        EXPECT_GE(angle - lastAngle, 10 - 1e-3);
        EXPECT_LE(angle - lastAngle, 20 + 1e-3);
      } else {
        EXPECT_NEAR(angle, 0, 1e-4);
      }
      lastAngle = angle;
      // Going off and on again counts as a new enable, which makes the draw that the next pass
      // reads.
      Root->SetActive(false);
      Root->SetActive(true);
    }
    Root->Destroy();
  }
}

// The sibling without the component is there for contrast: it shows that the scene was built and
// that only the marker went.
TEST_F(SceneComponentsTest, AMarkerThatDestroysItselfIsGoneOnceItsSceneIsMade) {
  Show(R"(<Object id="kept"/><Object id="marker" with="DestroyIfExternal"/>)");
  EXPECT_TRUE(Root->FindDescendant("kept"));
  EXPECT_FALSE(Root->FindDescendant("marker"));
}

TEST_F(SceneComponentsTest, TransparencyTakesTheAlphaOfTheColourAndAlphaAloneLeavesTheModelAsItIs) {
  Root = Engine.Build(R"(<Object with="MaterialTransparencyToggle"><ModelRenderer id="body" model="cube"/></Object>)");
  Engine.Frames();
  // The toggle sits on the parent and the model on a child, so the test also covers the toggle
  // reaching renderers below it.
  auto& toggle = *Root->GetComponent<app::MaterialTransparencyToggle>();
  auto& body = *Root->FindDescendant("body")->GetComponent<ModelRenderer>();
  EXPECT_EQ(toggle.Alpha(), 1);
  toggle.SetColor(Color{1, 0.5f, 0.5f, 0.25f});
  EXPECT_EQ(toggle.Alpha(), 0.25f);
  EXPECT_EQ(body.GetMaterial().Tint, (Color{1, 0.5f, 0.5f, 0.25f}));
  // Even an explicit Apply after SetAlpha leaves the tint at the 0.25 that came with the colour,
  // and GetColor still gives that colour back. Code that wants another transparency on the model
  // has to go through SetColor.
  toggle.SetAlpha(0.75f);
  toggle.Apply();
  EXPECT_EQ(body.GetMaterial().Tint.A, 0.25f);
  EXPECT_EQ(toggle.GetColor(), (Color{1, 0.5f, 0.5f, 0.25f}));
}

TEST_F(SceneComponentsTest, ABadgeFollowsWhetherItsButtonCanBeUsed) {
  // The badge is driven only by the event named in the markup. The button calls the badge's
  // SetInteractable, and the badge turns that into its own active state.
  Show(R"(<TextButton id="button" text="Go" onInteractableStateChanged="badge.SetInteractable">
            <Icon id="badge" icon="check" with="EnableStateOnInteractableChanged"/>
          </TextButton>)");
  auto& button = Get<KelmarButton>("button");
  button.SetInteractable(false);
  // The frame lets the button notice its new state and raise the event before the badge is read.
  Engine.Frames();
  EXPECT_FALSE(Root->FindDescendant("badge")->ActiveSelf());
  button.SetInteractable(true);
  Engine.Frames();
  EXPECT_TRUE(Root->FindDescendant("badge")->ActiveSelf());
}

TEST_F(SceneComponentsTest, IconsAndCaptionsAreReinkedOnlyWhenTheButtonChangesWhetherItCanBeUsed) {
  Show(R"(<TextButton id="button" text="Go" icon="check" with="ButtonIconFade" icons="icon" buttonLabels="label"
                      inactiveColor="grey" activeColor="white">
            <inactiveTextMaterial face="dim"/>
          </TextButton>)");
  auto& icon = Get<Graphic>("icon");
  auto& label = Get<Label>("label");
  // The button starts out usable, so the first look must be the ungreyed one.
  EXPECT_FALSE(icon.GetMaterial().Grey);
  Get<KelmarButton>("button").SetInteractable(false);
  Engine.Frames();
  EXPECT_TRUE(icon.GetMaterial().Grey);
  EXPECT_NE(label.GetFontMaterial(), FontMaterial{});
  // Nothing is applied while the state holds.
  icon.SetMaterial({});
  // The material was just cleared by hand while the button is still disabled. A component that
  // reapplied its look every frame would turn Grey on again within these three frames.
  Engine.Frames(3);
  EXPECT_FALSE(icon.GetMaterial().Grey);
  Get<KelmarButton>("button").SetInteractable(true);
  Engine.Frames();
  // Back in use, the label returns to the default finish, which compares equal to an empty
  // FontMaterial.
  EXPECT_EQ(label.GetFontMaterial(), FontMaterial{});
}

TEST_F(SceneComponentsTest, AScrollbarHandleStaysAtItsSmallestAndShowsOnceItHasSettled) {
  Show(R"(<ScrollView id="list" size="300 200">
            <Column id="content" at="t" size="* auto"><Object size="* 1000"/></Column>
            <ScrollTrack id="verticalScrollbar" with="ScrollbarMeta" scrollRect="list" handleImage="handle"/>
          </ScrollView>)");
  auto& bar = Get<Scrollbar>("verticalScrollbar");
  Engine.Frames();
  // The content is 1000 tall in a view of 200, so a proportional handle would have size 0.2. Zero
  // shows that ScrollbarMeta overrides the proportion.
  EXPECT_EQ(bar.Size(), 0);
  EXPECT_TRUE(Root->FindDescendant("handle")->GetComponent<Graphic>()->IsEnabled());
  // Scrolling makes the view update its bar, which is when a proportional size could come back.
  Get<ScrollView>("list").SetVerticalNormalizedPosition(0.5f);
  Engine.Frames();
  EXPECT_EQ(bar.Size(), 0);
}

// A scrolling column shows a shadow at each edge behind which more of it lies, and none where nothing lies beyond.
TEST_F(SceneComponentsTest, AColumnShadowsTheEdgesBeyondWhichMoreOfItLies) {
  // Both views are 200 tall: the long list has 800 beyond its view and the short one has nothing
  // to scroll to.
  Show(R"(<ShadedScrollColumn id="long" at="tl" size="300 200"><Object size="* 1000"/></ShadedScrollColumn>
          <ShadedScrollColumn id="short" at="tr" size="300 200"><Object size="* 100"/></ShadedScrollColumn>)");
  const auto shadows = [&](std::string_view list) {
    const SceneObject& column = *Root->FindDescendant(list);
    // An inactive shadow reads as -1, so that it can't be mistaken for an active one faded to 0.
    // The zeros expected below therefore also prove that the shadow objects stay active.
    const auto alpha = [&](std::string_view edge) {
      const SceneObject& shadow = *column.FindDescendant(edge);
      return shadow.ActiveSelf() ? shadow.GetComponent<Graphic>()->FadeColor().A : -1.0f;
    };
    return std::pair{alpha("shadowTop"), alpha("shadowBottom")};
  };
  Engine.Frames();
  // A fresh list stands at its top, so only the bottom edge hides anything.
  EXPECT_EQ(shadows("long"), std::pair(0.0f, 1.0f));
  EXPECT_EQ(shadows("short"), std::pair(0.0f, 0.0f));
  // A normalized position of 0 is the bottom end, where the two shadows change places.
  Get<ScrollView>("long").SetVerticalNormalizedPosition(0);
  Engine.Frames();
  EXPECT_EQ(shadows("long"), std::pair(1.0f, 0.0f));
}

TEST_F(SceneComponentsTest, EveryLiveInterfaceCanvasIsListedInTheOrderItWoke) {
  Show(R"(<Canvas id="first" with="UiCanvas"/><Canvas id="second" with="UiCanvas"/>)");
  // Collects the names in list order, since the order itself is part of what is checked.
  const auto listed = [] {
    std::vector<std::string> names;
    for (const Ref<UiCanvas>& canvas : UiCanvas::Canvases()) names.push_back(canvas->Node().Name());
    return names;
  };
  EXPECT_EQ(listed(), (std::vector<std::string>{"first", "second"}));
  Root->FindDescendant("first")->Destroy();
  Engine.Frames();
  EXPECT_EQ(listed(), std::vector<std::string>{"second"});
  // The list is shared by the whole program and not owned by the scene, so destroying the scene
  // must empty it too.
  Root->Destroy();
  Engine.Frames();
  EXPECT_TRUE(UiCanvas::Canvases().empty());
}

// A label elsewhere wears the "on" finish exactly while the object that swaps it is active.
TEST_F(SceneComponentsTest, ALabelWearsItsOnFinishWhileItsSwapperIsActive) {
  Show(R"(<Label id="caption" text="Alerts"/>
          <Object id="marker" with="SwapFont" SwapFont.target="caption" SwapFont.on="outlined" SwapFont.off="plain"
                  active="false"/>)");
  // Reads the label afresh at each call, so the checks see the finish as it is right after
  // SetActive, with no frame run in between.
  const auto finish = [&] { return Get<Label>("caption").GetFontMaterial(); };
  SceneObject& marker = *Root->FindDescendant("marker");
  marker.SetActive(true);
  EXPECT_EQ(finish(), FontMaterial::Named("outlined"));
  marker.SetActive(false);
  EXPECT_EQ(finish(), FontMaterial::Named("plain"));
}

// A panel keeps within the safe area's left and right edges as the static canvas reports them, and takes the current
// area again when it comes back after missing a change.
TEST_F(SceneComponentsTest, ASafePanelFollowsTheAreaThatTheStaticCanvasReports) {
  Show(R"(<Object id="panel" with="SafeArea"/>)");
  RectTransform& panel = Get("panel");
  const auto edges = [&] { return std::pair{panel.AnchorMin().x, panel.AnchorMax().x}; };
  EXPECT_EQ(edges(), std::pair(0.0f, 1.0f));
  // On a screen 1280 wide the left edge is 64 / 1280 = 0.05 and the right edge (64 + 1152) / 1280
  // = 0.95. The 36 cut from the height must not reach the anchors, so the top stays at 1.
  StaticCanvas::OnSafeAreaChanged()(Rect{64, 36, 1152, 684});
  EXPECT_EQ(edges(), std::pair(0.05f, 0.95f));
  EXPECT_EQ(panel.AnchorMax().y, 1);
  panel.Node().SetActive(false);
  // Sent while the panel is inactive, so it must be missed: taken up, it would give 0.1 and 0.9.
  StaticCanvas::OnSafeAreaChanged()(Rect{128, 0, 1024, 720});
  EXPECT_EQ(edges(), std::pair(0.05f, 0.95f));
  panel.Node().SetActive(true);
  // The panel asks the static canvas for its area on coming back. The rectangles above were only
  // announced to listeners, so the answer is still the full width.
  EXPECT_EQ(edges(), std::pair(0.0f, 1.0f));
}

TEST_F(SceneComponentsTest, ASizeFollowerTakesUpANewTargetInTheNextFrame) {
  Show(R"(<Object><Object id="follower" at="tl" size="10 20" with="TargetControlSize" target="wide" measure="Width"/>
            <Object id="wide" at="tl" size="300 40"/><Object id="square" at="tl" size="80 80"/></Object>)");
  // With measure set to Width the follower takes 300 from its target and keeps its own height of
  // 20.
  EXPECT_EQ(Get("follower").Size(), glm::vec2(300, 20));
  Get("wide").SetWidth(320);
  Engine.Frames();
  EXPECT_EQ(Get("follower").Width(), 320);

  auto& follower = Get<TargetControlSize>("follower");
  follower.ChangeTarget(Get("square"));
  // ChangeTarget only records the target. The old width of 320 holds until the next frame measures
  // the new one.
  EXPECT_EQ(Get("follower").Width(), 320);
  Engine.Frames();
  EXPECT_EQ(Get("follower").Size(), glm::vec2(80, 20));
}

TEST_F(SceneComponentsTest, TheLayoutGuideShowsOnlyToTheAuthorOfTheStaticCanvas) {
  // Show builds the scene as in play, where the guide must hide itself, while PreviewTemplate
  // builds it as an author sees it, where the guide must stay.
  Show(R"(<Object><Shape id="guide" with="HideIfNotEditor"/></Object>)");
  EXPECT_FALSE(Root->FindDescendant("guide")->ActiveSelf());
  const Ref<SceneObject> preview = PreviewTemplate(Template("ui/static_canvas"));
  EXPECT_TRUE(preview->FindDescendant("layoutGuide")->ActiveSelf());
  preview->Destroy();
}

// A picture in the world turns about the upright alone, so that it faces a camera that looks down on it unleaned.
TEST_F(SceneComponentsTest, ABillboardTurnsAboutTheUprightToFaceTheCamera) {
  SceneObject& scene = Engine.Build(R"(<Object><Camera main="true" position="0 5 0"/>
                                         <Object id="board" position="3 0 4" with="Billboard"/></Object>)");
  Engine.Frames();
  const Transform& board = scene.FindDescendant("board")->GetTransform();
  // Seen flat, the board lies (3, 4) from the camera, a distance of 5, so its forward is (0.6, 0,
  // 0.8) and points away from the camera. The height difference of 5 must be ignored, or y would
  // not be 0.
  EXPECT_NEAR(board.Forward().x, 0.6f, 1e-5);
  EXPECT_NEAR(board.Forward().y, 0, 1e-5);
  EXPECT_NEAR(board.Forward().z, 0.8f, 1e-5);
  EXPECT_NEAR(board.Up().y, 1, 1e-5);
}

TEST_F(SceneComponentsTest, ADigitSetsTheSpeedOfTime) {
  Show(R"(<Object with="TimeScale"/>)");
  // Posts the press and the release as raw input events, as a real key stroke would arrive.
  const auto press = [&](Key key) {
    Post({.Type = InputEvent::Kind::KeyDown, .Code = key});
    Post({.Type = InputEvent::Kind::KeyUp, .Code = key});
  };
  press(Key::Digit3);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.3f);
  // A key that is no digit must leave the speed as it was.
  press(Key::A);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.3f);
  // Digit 3 gives three tenths, but 0 stands for normal speed and not for a standstill. It also
  // leaves the global scale at 1 when the test ends.
  press(Key::Digit0);
  EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

// A state's normal value takes no part in comparing two, and a value outside the states reads as the normal one.
TEST(StyleStates, CompareWithoutTheirNormalValueAndFallBackToIt) {
  // The first of the five values is the normal one and the last belongs to Disabled.
  const StyleState<int> base{{0, 1, 2, 3, 4}};
  EXPECT_EQ(base, (StyleState<int>{{9, 1, 2, 3, 4}}));
  EXPECT_NE(base, (StyleState<int>{{0, 1, 2, 3, 5}}));
  // Index 7 lies past the five values, so the lookup must fall back to the first instead of
  // reading beyond the array.
  EXPECT_EQ(base[static_cast<SelectionState>(7)], 0);
  EXPECT_EQ(base[SelectionState::Disabled], 4);
}

}  // namespace
}  // namespace corvane::ui
