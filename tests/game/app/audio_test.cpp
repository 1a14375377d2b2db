/*
 * Checks how calls on the audio controller and signals on the bus become audio sources in the
 * engine's scenes. The fixture builds a real controller on a bus and the shipped tables, and the
 * tests then judge it by the sources the scenes hold. Volumes arrive as a VolumeSettings signal,
 * and an effect asked for before the first one makes no source, so most tests fire it first.
 * Frames and Seconds let the engine run between a request and the check, which is how loading,
 * fading and the end of a clip are observed.
 */
#include "core/container.h"
#include "engine/input/handlers.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/toggle.h"
#include "game/app/audio/audio_controller.h"
#include "game/app/audio/cv_audio_object.h"
#include "game/app/shell_fixture.h"
#include "game/data/assets/i_database_controller.h"

namespace corvane::test {
namespace {

using namespace app;
using engine::AudioSource;
using testing::IsEmpty;
using testing::SizeIs;

struct ShippedDatabase final : data::IDatabaseController {
  const data::LocalDatabase& Database() const override { return Tables; }
  data::LocalDatabase Tables = data::LocalDatabase::Load();
};

class GameAudioTest : public testing::Test, public TestEngine {
 protected:
  // Searches the scenes anew on each call, so a source that has ended or been stopped is missing
  // from the next result.
  static std::vector<Ref<AudioSource>> Sources() { return engine::Scenes().FindComponents<AudioSource>(); }

  SignalBus Bus;
  ShippedDatabase Database;
  // Built from Bus and Database, so it must stay declared after them: members are constructed in
  // this order and destroyed in reverse.
  AudioController Controller{nullptr, Bus, Database};
  IAudioController& Audio = Controller;
};

TEST_F(GameAudioTest, EffectsNeedAVolumeAndRemoveThemselves) {
  Audio.PlayEffect("click");
  // Two frames pass so that a source made with a delay would be noticed too.
  Frames(2);
  EXPECT_THAT(Sources(), IsEmpty());

  Bus.Fire(VolumeSettings{});
  Audio.PlayEffect(engine::AudioClip::Named("click"));
  ASSERT_THAT(Sources(), SizeIs(1));
  EXPECT_FLOAT_EQ(Sources()[0]->Volume(), 0.1f);
  // The effect does not loop, so its source is gone once the clip has ended; nothing stops it by
  // hand.
  Seconds(2);
  EXPECT_THAT(Sources(), IsEmpty());
}

// An effect can be stopped by its handle; the others play on, and a stale or empty handle stops nothing.
TEST_F(GameAudioTest, AnEffectStopsByItsHandleAndLeavesTheOthers) {
  EXPECT_EQ(Audio.PlayEffect(engine::AudioClip::Named("click")), EffectHandle::None) << "silent until the volumes come";
  Bus.Fire(VolumeSettings{});
  const EffectHandle loop = Audio.PlayEffect(engine::AudioClip::Named("click"), true);
  // No frame runs in this test, so this one-shot effect cannot end by itself before the sources
  // are counted.
  const EffectHandle once = Audio.PlayEffect(engine::AudioClip::Named("rage"));
  ASSERT_NE(loop, once);
  ASSERT_THAT(Sources(), SizeIs(2));

  Audio.StopEffect(loop);
  ASSERT_THAT(Sources(), SizeIs(1));
  EXPECT_EQ(Sources()[0]->Clip(), engine::AudioClip::Named("rage"));
  // The handle is stale by now. It must not hit the source that is left, so the count below stays
  // at one.
  Audio.StopEffect(loop);
  Audio.StopEffect(EffectHandle::None);
  EXPECT_THAT(Sources(), SizeIs(1));
}

TEST_F(GameAudioTest, AClearStopsMusicThatIsStillLoadingAndLeavesEffects) {
  Bus.Fire(VolumeSettings{});
  // Looped, so that it still sounds after the frames below and can show that clearing the
  // background spares it.
  Audio.PlayEffect(engine::AudioClip::Named("click"), true);
  Audio.PlayBackground(Music::Menus);
  // No frame has passed since the request, so the menu music is still loading. Were its load not
  // dropped, a third source would turn up below.
  Audio.ClearAudio(AudioKind::Background);
  Audio.PlayBackground(Music::Battle);
  Frames(3);
  ASSERT_THAT(Sources(), SizeIs(2));
  EXPECT_EQ(Sources()[1]->Clip(), engine::AudioClip::Named("music_battle"));
  Audio.ClearAllAudio();
  EXPECT_THAT(Sources(), IsEmpty());
}

TEST_F(GameAudioTest, MusicStartedUnderTheMuteIsHeardAfterIt) {
  Bus.Fire(VolumeSettings{.Mute = true});
  Audio.PlayBackground(Music::Menus);
  Frames(3);
  // The muted music has a source that does not play. The reference is kept to show that this same
  // source starts later, not a new one.
  const Ref<AudioSource> music = Sources().at(0);
  EXPECT_FALSE(music->IsPlaying());

  Bus.Fire(VolumeSettings{.MusicVolume = 1});
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_FALSE(music->IsMuted());
  EXPECT_FLOAT_EQ(music->Volume(), 0.2f);
}

TEST_F(GameAudioTest, ASourceOfATemplateFollowsTheVolumeAndFadesWithTheScreen) {
  const auto object = engine::InstantiateText(
      R"(<CVAudioObject volumeBoost="0.05" audioDecreaseExcludedScenes="Battle"/>)", {}, {.Inject = false});
  // Injection is off, so the object gets its services here. This must come before the first
  // signal, or it would miss the volumes.
  object->GetComponent<CVAudioObject>()->Construct(Audio, Bus);
  Bus.Fire(VolumeSettings{});
  // Battle is on the excluded list, so the volume stays at 0.15, where a plain effect has 0.1.
  // Shop is not, and 0.3 seconds are enough to fade to 0.
  for (const auto& [target, volume] : {std::pair(States::Battle, 0.15f), std::pair(States::Shop, 0.0f)}) {
    Bus.Fire(ChangeViewSignal{target});
    Seconds(0.3);
    EXPECT_FLOAT_EQ(object->GetComponent<AudioSource>()->Volume(), volume);
  }

  // Under the mute it is silent, without its boost, and a screen change does not make it heard while it fades.
  Bus.Fire(VolumeSettings{.Mute = true});
  EXPECT_FLOAT_EQ(object->GetComponent<AudioSource>()->Volume(), 0);
  Bus.Fire(ChangeViewSignal{States::Shop});
  // A single frame, so that the check falls within the fade and not after it.
  Frames(1);
  EXPECT_FLOAT_EQ(object->GetComponent<AudioSource>()->Volume(), 0);
  // A share of the volume takes no notice of the mute.
  object->GetComponent<CVAudioObject>()->ChangeVolumeMod(0.5f);
  EXPECT_FLOAT_EQ(object->GetComponent<AudioSource>()->Volume(), 0.1f);
}

TEST_F(GameAudioTest, SwitchesClickAsButtonsDo) {
  Bus.Fire(VolumeSettings{});
  const Owned<Container> container = MakeOwned<Container>();
  container->BindInstance(Audio);
  const auto toggle = engine::InstantiateText(R"(<Switch/>)", {}, {.InjectFrom = *container});
  // Making the switch is silent, so the one source found later comes from the click.
  ASSERT_THAT(Sources(), IsEmpty());
  // The click goes to each handler on the object, since the switch's state and its sound need not
  // be in the same component.
  for (const Ref<engine::IClickHandler>& handler : toggle->GetComponents<engine::IClickHandler>())
    handler->OnPointerClick({});
  EXPECT_TRUE(toggle->GetComponent<engine::Toggle>()->IsOn());
  ASSERT_THAT(Sources(), SizeIs(1));
  EXPECT_EQ(Sources()[0]->Clip(), engine::AudioClip::Named("click"));
}

}  // namespace
}  // namespace corvane::test
