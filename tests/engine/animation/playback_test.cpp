// Animators, timelines, feedback sequences and the camera rig, played from templates.
#include <functional>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/camera_brain.h"
#include "engine/animation/feedback_sequence.h"
#include "engine/animation/timeline.h"
#include "engine/assets/resources.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/markup.h"
#include "support/test_engine.h"

namespace corvane::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Sits at the root of the scene that Build makes and notes the calls raised by name below it. Step
// and Left leave 1 and 2, so one list shows which calls came and in what order.
struct CueRecorder : Component {
  static void Describe(Fields<CueRecorder>& f) {
    f.Base<Component>();
    f.Operation("Cue", [](CueRecorder& self, int number) { self.Cues.push_back(number); });
    f.Operation("Step", [](CueRecorder& self) { self.Cues.push_back(1); });
    f.Operation("Left", [](CueRecorder& self) { self.Cues.push_back(2); });
  }

  std::vector<int> Cues;
};
CORVANE_COMPONENT(CueRecorder);

class PlaybackTest : public testing::Test {
 protected:
  // Points _root at the new tree and returns the first T found in it. The result of the search is
  // dereferenced at once, so the markup must hold a T.
  template <class T>
  T& Build(std::string_view children) {
    _root = _game.Build(fmt::format("<CueRecorder>{}</CueRecorder>", children));
    return *_root->GetComponentInChildren<T>();
  }

  static AnimatorControllerPtr Controller(std::string_view states) {
    const Markup file = Markup::Parse(fmt::format("<AnimatorController>\n{}</AnimatorController>", states), "test.xml");
    return std::make_shared<AnimatorController>(AnimatorController::FromMarkup(file));
  }

  const std::vector<int>& Cues() const { return _root->GetComponent<CueRecorder>()->Cues; }
  Transform& Find(std::string_view name) const { return _root->FindDescendant(name)->GetTransform(); }

  test::TestEngine _game;
  Ref<SceneObject> _root;
};

TEST_F(PlaybackTest, AnAnimatorFollowsTriggersConditionsAndEnds) {
  auto& animator = Build<Animator>("<Animator/>");
  animator.SetController(Controller(R"(
      <State name="idle" length="1" loop="true"/>
      <State name="hit" length="0.5" next="idle" onExit="Left"><Event at="0.5" call="Step"/></State>
      <State name="guard" length="1"/>
      <Transition from="idle" to="guard" when="Shield Level>1"/>
      <Transition from="guard" to="idle" when="!Shield"/>)"));
  animator.SetTrigger("idle");
  // Both triggers are set before a frame runs. The state stays idle until then, and "hit" is the
  // one taken. No transition leads to it: a trigger may name a state directly.
  animator.SetTrigger(Animator::StringToHash("hit"));
  EXPECT_EQ(animator.CurrentState().Name, "idle");
  animator.SetBool("Shield", true);
  _game.Seconds(0.4);
  EXPECT_EQ(animator.CurrentState().Name, "hit");
  _game.Seconds(0.4);
  EXPECT_EQ(animator.CurrentState().Name, "idle");
  // The event inside "hit" comes before the call of its onExit. Shield alone did not lead from
  // idle to guard, since Level was not yet above 1.
  EXPECT_THAT(Cues(), ElementsAre(1, 2));

  animator.SetInteger("Level", 2);
  // Guard lasts 1 s and has neither a loop nor a next state, so it is still current after 3 s.
  _game.Seconds(3);
  EXPECT_EQ(animator.CurrentState().Name, "guard");
  animator.SetBool("Shield", false);
  _game.Frames();
  EXPECT_EQ(animator.CurrentState().Name, "idle");
}

TEST_F(PlaybackTest, ALongAdvanceRaisesEveryEventOnce) {
  auto& animator = Build<Animator>("<Animator/>");
  animator.SetController(Controller(R"(
      <State name="in" length="1" next="walk"><Event at="1" call="Left"/></State>
      <State name="walk" length="1" loop="true"><Event at="0" call="Step"/></State>)"));
  // The first second plays "in" and raises 2 at its end; "walk" then begins laps at 1, 2 and 3 s.
  // The lap that begins just where this advance ends must be counted once over the two calls,
  // which gives three 1s.
  animator.Advance(3);
  animator.Advance(0.5f);
  EXPECT_THAT(Cues(), ElementsAre(2, 1, 1, 1));
}

TEST_F(PlaybackTest, TracksFadeFromWhereTheyWere) {
  auto& animator = Build<Animator>("<Animator><Object name='arm'/></Animator>");
  animator.SetController(Controller(R"(
      <State name="rise" length="2"><Track path="arm" property="position" keys="linear 0 0,8"/></State>
      <State name="down" length="1" fade="1"><Track path="arm" property="position" keys="0"/></State>)"));
  animator.Advance(1);
  EXPECT_EQ(Find("arm").LocalPosition(), glm::vec3(0, 4, 0));
  animator.SetTrigger("down");
  animator.Advance(0.5f);
  // Half of the 1 s fade from the held 4 to 0 gives 2. Had "rise" played on beneath the fade, it
  // would stand at 6 and the blend at 3.
  EXPECT_NEAR(Find("arm").LocalPosition().y, 2, 1e-4f);
}

TEST_F(PlaybackTest, AParameterPosesItsClipOverTheStatesOwn) {
  auto& animator = Build<Animator>("<Animator><ModelRenderer model='source_table'/></Animator>");
  animator.SetController(Controller(R"(
      <State name="idle" loop="true"/>
      <Drive clip="crane" parameter="CraneMovement"/>)"));
  auto& model = *_root->GetComponentInChildren<ModelRenderer>();
  const Transform& crane = model.FindNode("crane")->GetTransform();
  const Transform& dial = model.FindNode("dial")->GetTransform();

  _game.Frames();
  EXPECT_NEAR(crane.LocalPosition().x, -5, 1e-3f);
  const glm::quat turned = dial.LocalRotation();
  // Beyond the end of the clip the pose is that of its end: 3 gives x = 0, as 1 does in the next
  // test, while 0 gives -5.
  animator.SetFloat("CraneMovement", 3);
  _game.Seconds(1);
  EXPECT_NEAR(crane.LocalPosition().x, 0, 1e-3f);
  // The state's loop still turns what the driven clip holds still.
  EXPECT_NE(dial.LocalRotation(), turned);
  animator.SetFloat("CraneMovement", 0.5f);
  _game.Frames();
  EXPECT_GT(crane.LocalPosition().x, -5);
  EXPECT_LT(crane.LocalPosition().x, 0);
}

// The search for the model is kept while nothing is added below the animator, and made again once something is.
TEST_F(PlaybackTest, AModelThatComesLaterIsPosed) {
  // A model may arrive as a component added to a node that is already there, or in a branch made
  // elsewhere and then hung below it. In the second case the change of parent has to be what
  // renews the search.
  const std::vector<std::function<ModelRenderer&(SceneObject & animator)>> arrivals{
      [](SceneObject& animator) -> ModelRenderer& { return animator.Find("body")->AddComponent<ModelRenderer>(); },
      [](SceneObject& animator) -> ModelRenderer& {
        SceneObject& stray = SceneObject::Create("stray");
        auto& model = SceneObject::Create("model", stray).AddComponent<ModelRenderer>();
        stray.SetParent(animator.Find("body"));
        return model;
      },
  };
  for (const auto& arrive : arrivals) {
    auto& animator = Build<Animator>("<Animator><Object name='body'/></Animator>");
    animator.SetController(Controller(R"(
      <State name="idle" loop="true"/>
      <Drive clip="crane" parameter="CraneMovement"/>)"));
    animator.SetFloat("CraneMovement", 1);
    // Frames without a model let the animator search, find nothing and keep that answer before the
    // model comes.
    _game.Frames(3);

    ModelRenderer& model = arrive(animator.Node());
    model.LoadModel("source_table");
    _game.Frames();
    EXPECT_NEAR(model.FindNode("crane")->GetTransform().LocalPosition().x, 0, 1e-3f);
    _root->DestroyNow();
  }
}

TEST_F(PlaybackTest, AFaultyControllerIsReportedWithItsLine) {
  // In turn: a next state that does not exist, a transition to one, a misspelt attribute, two
  // states of one name and a key that is no number.
  for (const char* states :
       {"<State name='a' next='b'/>", "<State name='a'/><Transition to='b'/>", "<State name='a' lenght='1'/>",
        "<State name='a'/><State name='a'/>", "<State name='a'><Track property='scale' keys='1,x'/></State>"}) {
    EXPECT_THAT([&] { Controller(states); }, ThrowsMessage<MarkupError>(HasSubstr("test.xml:2"))) << states;
  }
  for (const std::string& name : Resources::List("animators", ".xml"))
    EXPECT_NO_THROW(AnimatorController::Load(name)) << name;
}

TEST_F(PlaybackTest, EveryGuardHasAClipForEachStateOfItsController) {
  int guards = 0;
  for (const std::string& name : Resources::List("models", ".glb")) {
    if (!name.starts_with("guard_")) continue;
    ++guards;
    auto& animator =
        Build<Animator>(fmt::format("<Animator controller='guard'><ModelRenderer model='{}'/></Animator>", name));
    for (const AnimatorState& state : animator.Controller()->States)
      EXPECT_GT(animator.StateLength(state.Name), 0.1f) << name << " " << state.Name;
  }
  // Without this the test would pass when no model's name starts with guard_, as the loop would
  // then check nothing.
  EXPECT_GT(guards, 0);
}

// A state's clip is kept between frames, and looked for again in a new model or controller.
TEST_F(PlaybackTest, AStateTakesItsClipFromTheModelAndControllerOfTheMoment) {
  auto& animator = Build<Animator>("<Animator controller='guard'><ModelRenderer model='guard_sentinel'/></Animator>");
  auto& model = *_root->GetComponentInChildren<ModelRenderer>();
  const auto lengthOf = [&](std::string_view clip) { return model.FindClip(clip)->Length; };
  const float idle = lengthOf("idle");
  const float dodge = lengthOf("dodge");
  // Were the two lengths equal, the last check could not tell the dodge clip from the idle one.
  ASSERT_NE(idle, dodge);

  _game.Frames();
  EXPECT_EQ(animator.CurrentState().Length, idle);
  model.LoadModel("source_table");
  ASSERT_NE(lengthOf("idle"), idle);
  _game.Frames();
  EXPECT_EQ(animator.CurrentState().Length, lengthOf("idle"));
  model.LoadModel("guard_sentinel");
  _game.Frames();
  EXPECT_EQ(animator.CurrentState().Length, idle);
  // The state keeps the name idle but plays another clip, so a clip remembered by the state's name
  // alone would give the wrong length.
  animator.SetController(Controller(R"(<State name="idle" clip="dodge" loop="true"/>)"));
  _game.Frames();
  EXPECT_EQ(animator.CurrentState().Length, dodge);
}

TEST_F(PlaybackTest, ATimelineMissesNothingInOneLongFrame) {
  auto& timeline = Build<Timeline>(R"xml(
      <Object id="arm" name="arm"/>
      <Timeline speed="100"><clips>
        <Marker at="2" call="Cue(3)"/> <Marker at="0" call="Cue(1)"/> <Marker at="1" call="Cue(2)"/>
        <Animate at="0.5" length="0.1" target="arm" property="scale" keys="1 3"/>
      </clips></Timeline>)xml");
  EXPECT_EQ(timeline.Duration(), 2);
  timeline.Play();
  // At speed 100 a single frame passes the 2 s. The markers must still sound by time and not in
  // the order written, and the 0.1 s animation that falls inside the frame must leave its last
  // key, 3.
  _game.Frames(2);
  EXPECT_THAT(Cues(), ElementsAre(1, 2, 3));
  EXPECT_EQ(Find("arm").LocalScale(), glm::vec3(3));
  EXPECT_FALSE(timeline.IsPlaying());
}

TEST_F(PlaybackTest, ATimelineCanBePausedMovedAndStoppedByItsOwnMarker) {
  auto& timeline = Build<Timeline>(R"xml(
      <Object id="beam" name="beam"/>
      <Timeline duration="5"><clips>
        <Marker at="1" call="Cue(1)"/> <Activate at="1.5" target="beam"/>
        <Marker at="3" call="Stop"/> <Marker at="3" call="Cue(2)"/>
      </clips></Timeline>)xml");
  timeline.Play();
  timeline.Pause();
  _game.Seconds(2);
  EXPECT_FALSE(Find("beam").Node().ActiveSelf());
  // The jump passes over the marker at 1, whose cue must not sound, while the beam, due from 1.5,
  // must be on at 2.
  timeline.SetTime(2);
  timeline.Resume();
  _game.Frames();
  EXPECT_TRUE(Find("beam").Node().ActiveSelf());
  _game.Seconds(2);
  EXPECT_FALSE(Find("beam").Node().ActiveSelf());
  // Stop is written before Cue(2) at the same time 3, so it also keeps the cue that follows it
  // from sounding.
  EXPECT_THAT(Cues(), IsEmpty());
}

TEST_F(PlaybackTest, TheBrainBlendsToANewCameraAndCutsToAShot) {
  auto& brain = Build<CameraBrain>(R"(
      <CameraBrain blend="1"/>
      <VirtualCamera name="home" position="0 0 -10" priority="1"/>
      <VirtualCamera name="side" position="10 0 -10" priority="1" active="false"/>
      <VirtualCamera id="close" position="0 5 0" active="false"/>
      <Timeline><clips><Shot length="0.5" target="close"/></clips></Timeline>)");
  const Transform& eye = brain.GetTransform();
  _game.Frames();
  EXPECT_EQ(eye.Position(), glm::vec3(0, 0, -10));
  // Both cameras have priority 1, so the one activated last wins. The blend takes 1 s, and halfway
  // between x = 0 and x = 10 the eye is at 5.
  Find("side").SetActive(true);
  EXPECT_TRUE(brain.IsBlending());
  _game.Seconds(0.5);
  EXPECT_NEAR(eye.Position().x, 5, 0.01f);

  // The shot takes over in the middle of a blend and cuts at once to its camera, though that
  // camera is inactive. When its 0.5 s are over the brain returns to side.
  _root->GetComponentInChildren<Timeline>()->Play();
  _game.Frames();
  EXPECT_EQ(eye.Position(), glm::vec3(0, 5, 0));
  _game.Seconds(2);
  EXPECT_FALSE(brain.IsBlending());
  EXPECT_EQ(eye.Position(), glm::vec3(10, 0, -10));

  brain.LiveCamera()->Noise.Profile = NoiseProfile{.Position = glm::vec3(1), .Frequency = 5};
  _game.Frames(2);
  EXPECT_GT(glm::distance(eye.Position(), glm::vec3(10, 0, -10)), 0.01f);
  // With no amplitude the eye is back at the exact place, so the noise must not have gathered in
  // the camera's position.
  brain.LiveCamera()->Noise.AmplitudeGain = 0;
  _game.Frames();
  EXPECT_EQ(eye.Position(), glm::vec3(10, 0, -10));
}

TEST_F(PlaybackTest, FeedbackNeverLeavesATargetDisplaced) {
  auto& feedback = Build<FeedbackSequence>(R"xml(
      <Wiggle id="first" name="first" scale="2"/> <Object name="second"/>
      <FeedbackSequence><effects>
        <Scale target="first" curve="1 2 1" duration="1"/> <Wiggle target="first" duration="1"/>
        <Call call="Cue(1)" delay="0.8"/> <Call call="Cue(2)" enabled="false"/>
      </effects></FeedbackSequence>)xml");
  for (int replay = 0; replay < 2; ++replay) {
    feedback.Play();
    _game.Seconds(0.5);
    // The base scale of 2 times the curve's middle value of 2 gives 4. The second Play comes while
    // the target stands at 4; taking that for the base would give 8.
    EXPECT_NEAR(Find("first").LocalScale().x, 4, 0.01f);
  }
  // The target changes while the sequence runs, so the next Play has to put the old target back
  // before it turns to the new one.
  feedback.EffectsOf<ScaleEffect>().front()->Target = Find("second");
  feedback.Play();
  _game.Seconds(1.2);
  EXPECT_FALSE(feedback.IsPlaying());
  EXPECT_EQ(Find("first").LocalScale(), glm::vec3(2));
  EXPECT_EQ(Find("second").LocalScale(), glm::vec3(1));
  EXPECT_LT(glm::length(Find("first").LocalPosition()), 1e-4f);
  // The replays were cut off at 0.5 s, before the call's delay of 0.8, so its cue sounds once, in
  // the last run.
  EXPECT_THAT(Cues(), ElementsAre(1));
}

}  // namespace
}  // namespace corvane::engine
