/*
 * Plays the game's sounds through SoundControl and AudioMgr and checks what was started, what is
 * still heard and what is left behind. The fixture collects the name of a clip when Audio reports
 * that it starts, and the tests compare that list with the calls they made. Sounds load over
 * several frames, so a test usually runs frames between a call and its check. Units are looked up
 * by the id that a play call returned, and an id may stop leading to a unit once its sound is
 * over. The last test sorts a clip list and needs none of this.
 */
#include <gmock/gmock.h>

#include "core/events/EventSystem.h"
#include "engine/audio/Audio.h"
#include "engine/system/Preferences.h"
#include "resources/audio/AudioMgr.h"
#include "resources/audio/AudioUnit.h"
#include "resources/audio/SoundButton.h"
#include "resources/audio/SoundControl.h"
#include "resources/loading/ResMgr.h"
#include "resources/toolkit/AudioClipData.h"
#include "support/RecordingAndroidBridge.h"
#include "support/Testing.h"

namespace Zeb {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class AudioMgrTest : public testing::Test, public Trackable {
protected:
    void SetUp() override {
        ResMgr::S()->InitResMgr();
        Audio::onPlay() += Bind(this, [this](const AudioClip& clip) { played.push_back(clip.name()); });
    }
    // An unexpected error in the log fails a test even if its own checks pass, so a test that
    // provokes errors has to clear the log before it ends.
    void TearDown() override { EXPECT_THAT(log.errors(), IsEmpty()); }

    static AudioMgr& audio() { return *AudioMgr::S(); }
    static SoundControl& sounds() { return *SoundControl::S(); }
    static AudioMgr::AudioUnit* UnitOf(int id) { return AudioMgr::AudioUnit::GetAudioUnitByID(id); }
    // A unit that is already gone counts as not heard.
    static bool IsHeard(int id) { return UnitOf(id) && UnitOf(id)->audioSource()->isPlaying(); }
    static void AwaitLoads() { RunFrames(15); }

    LogCapture log;
    std::vector<std::string> played;
};

TEST_F(AudioMgrTest, EverySoundOfTheGamePlays) {
    using S = SoundControl;
    // Thirteen calls give twelve names: the cut sound alternates between its two clips, and asking
    // for the music that is already playing doesn't start it again.
    for (const auto play :
         {&S::PlayBGM, &S::PlayCutSound, &S::PlayCutSound, &S::PlayCutSound, &S::PlayGoldRainSound,
          &S::PlayButtonClickSound, &S::PlayRebornSound, &S::PlayLevelUpSound, &S::PlayOpenGoldBoxSound,
          &S::PlayTurnTableSound, &S::PlayUnlockGetSound, &S::PlayGoldAddSound, &S::PlayBGM}) {
        (sounds().*play)();
        AwaitLoads();
    }
    EXPECT_THAT(played, ElementsAre("BGM", "CutSound0", "CutSound1", "CutSound0", "GoldRain", "buttonSound",
                                    "RebornSound", "LevelUp", "OpenGoldBox", "TurnTable", "UnlockGet", "GetGold"));

    RunFor(10);
    // No frames run between the call and the check, so the clip must still be loaded after ten
    // seconds. CutSound1 is due because CutSound0 was the last cut.
    sounds().PlayCutSound();
    EXPECT_EQ(played.back(), "CutSound1") << "a chop is heard in the frame of its cut";
}

TEST_F(AudioMgrTest, EachSwitchSilencesItsOwnAndOnlyTheMusicComesBack) {
    // The music is switched off before this test first uses the audio manager, so that the first
    // PlayBg already meets the closed switch.
    Preferences::SetInt("music_state_key_1088", 0);
    // Music that is switched off still gets an id, and it is heard under this id once the switch
    // is turned on below.
    const int music = audio().PlayBg("BGM");
    const int wheel = audio().PlaySound("TurnTable");
    AwaitLoads();
    EXPECT_THAT(played, ElementsAre("TurnTable"));

    audio().setIsMusicEnable(true);
    audio().setIsSoundEnable(false);
    EXPECT_TRUE(IsHeard(music));
    EXPECT_FALSE(IsHeard(wheel));
    EXPECT_EQ(Preferences::GetInt("music_state_key_1088"), 1);
    // The default of 1 makes a value that was never stored fail the check.
    EXPECT_EQ(Preferences::GetInt("sound_state_key_1087", 1), 0);

    bool finished = false;
    sounds().PlayCutSound();
    // A sound that is switched off is not played, but its caller still hears that it finished.
    // Code that waits for the end of a sound would hang otherwise.
    audio().PlaySound("buttonSound", false, [&] { finished = true; });
    RunFor(1);
    EXPECT_TRUE(finished);
    audio().setIsSoundEnable(true);
    // The wheel and the sounds asked for in the meantime don't start late when the switch comes
    // back on.
    EXPECT_THAT(played, ElementsAre("TurnTable", "BGM"));

    const int coins = audio().PlaySound("GetGold");
    audio().setIsMusicEnable(false);
    AwaitLoads();
    EXPECT_TRUE(IsHeard(coins));
    EXPECT_FALSE(IsHeard(music));
}

TEST_F(AudioMgrTest, ABurstPlaysInFullAndLeavesFiveSourcesEvenWhenListenersStopTheirSounds) {
    for (int count = 0; count < 8; ++count) {
        // The listener calls Stop with the id it is given, so the manager is entered again from
        // its own notification. It must not lose its place among the other sounds that end.
        audio().PlaySound("buttonSound", count % 2 == 0, [](int id) { audio().Stop(id); });
    }
    RunFor(1);
    EXPECT_EQ(played.size(), 8U);
    // The sources are kept for reuse, but of the eight the burst needed only five stay.
    EXPECT_EQ(audio().object().GetComponents<AudioSource>().size(), 5U);
}

TEST_F(AudioMgrTest, APausedSoundEndsAsLongAfterItsResumeAsItHadLeft) {
    constexpr int EVENT = 987654;
    int events = 0;
    EventSystem::S()->Register(EVENT, Bind(this, [&] { ++events; }));
    const int id = audio().PlaySound("TurnTable", false, nullptr, EVENT);
    ASSERT_TRUE(RunUntil([&] { return IsHeard(id); }));
    // The end is due 0.2 s after the length of the clip, so this leaves one second to go.
    RunFor(UnitOf(id)->audioSource()->clip()->length() + 0.2 - 1);

    EXPECT_TRUE(audio().Pause(id));
    // The pause is longer than the second that was left, so an end that ignored it would be
    // noticed.
    RunFor(5);
    EXPECT_TRUE(audio().Resume(id));
    // After 0.9 of the last second nothing may have happened; 0.2 later the total is 1.1 and the
    // event must have come once.
    RunFor(0.9);
    EXPECT_EQ(events, 0);
    RunFor(0.2);
    EXPECT_EQ(events, 1);
    // The unit went away with the end of its sound, so there is nothing left to stop. Resuming did
    // not count as another start either.
    EXPECT_FALSE(audio().Stop(id));
    EXPECT_EQ(played.size(), 1U);
}

TEST_F(AudioMgrTest, ASingleInstanceIsRefusedReplacedOrPlayedOverItself) {
    const int first = audio().PlaySoundSingleton("LevelUp", false);
    AwaitLoads();
    EXPECT_EQ(audio().PlaySoundSingleton("LevelUp", false), -1);
    // The sound is started once more on the unit that already plays it, so the id is the old one
    // while the list of starts grows to two.
    EXPECT_EQ(audio().PlaySoundShoot("LevelUp"), first);
    EXPECT_EQ(played.size(), 2U);

    const int second = audio().PlaySoundSingleton("LevelUp", true);
    AwaitLoads();
    EXPECT_FALSE(IsHeard(first));
    EXPECT_TRUE(IsHeard(second));
    RunFor(5);
    // Once the sound has ended, a single instance is accepted again. Being above the second id
    // also rules out -1.
    EXPECT_GT(audio().PlaySoundSingleton("LevelUp", false), second);
}

TEST_F(AudioMgrTest, WhatIsNoSoundLeavesNoUnitBehind) {
    EXPECT_EQ(audio().PlaySound(""), -1);
    EXPECT_EQ(audio().PlaySound("NoSuchSound"), -1);
    // This name leads to an asset of another kind. That shows only after loading, so the call
    // hands out an id first and the unit is removed later.
    const int shader = audio().PlaySound("Resources/Shaders/Sprite");
    AwaitLoads();
    EXPECT_EQ(UnitOf(shader), nullptr);
    EXPECT_TRUE(log.Has("Asset Is Invalid AudioClip:Resources/Shaders/Sprite"));
    EXPECT_EQ(audio().object().GetComponents<AudioSource>().size(), 1U);
    // The errors were expected; without this the check in TearDown would fail.
    log.Clear();
}

TEST_F(AudioMgrTest, GoldVibratesAtMostTenTimesASecondAndOnlyUnderItsSwitch) {
    const auto& phone = Platform::AndroidBridge::Install<RecordingAndroidBridge>();
    // The calls come at 0, 0.05 and 0.15 s. The second is too close to the first and doesn't
    // vibrate, the third does. The fourth, at 0.35 s, is stopped by the switch, yet all four are
    // heard.
    for (const double wait : {0.05, 0.1, 0.2}) {
        sounds().PlayGoldAddSound();
        RunFor(wait);
    }
    sounds().setShake(false);
    sounds().PlayGoldAddSound();
    EXPECT_THAT(phone.calls, ElementsAre("VibrateFor(30)", "VibrateFor(30)"));
    EXPECT_EQ(played.size(), 4U);
}

TEST_F(AudioMgrTest, ASoundButtonClicksAndSoundsUnlessSilenced) {
    auto& button = SceneObject::Create<RectTransform>("Button", nullptr).AddComponent<SoundButton>();
    int clicks = 0;
    button.onClick += [&] { ++clicks; };
    SoundButton::setDefaultClickSound("buttonSound");
    button.OnPointerClick({});
    SoundButton::setEnableSoundButton(false);
    // Silencing takes away the sound but not the click.
    button.OnPointerClick({});
    AwaitLoads();
    EXPECT_EQ(clicks, 2);
    EXPECT_THAT(played, ElementsAre("buttonSound"));
}

TEST(AudioClipDataTest, NamesAreUniqueAndSortByTheirLastNumber) {
    AudioClipData data;
    EXPECT_EQ(data.GetRandomClip(), nullptr);
    // The second "step_10" is dropped. Sorted as text, "step_10" would come before "step_2"; here
    // the last number decides, so "step_1_9" counts as 9.
    for (const char* name : {"step_10", "jingle", "step_1_9", "step_10", "step_2"}) {
        const auto clip = std::make_shared<AudioClip>(8000, 1, std::vector<std::int16_t>());
        clip->SetName(name);
        data.AddAudioClip(clip);
    }
    data.SortAsFileName();
    EXPECT_THAT(data.audioClipList(),
                ElementsAre(data.Find("step_2"), data.Find("jingle"), data.Find("step_1_9"), data.Find("step_10")));
}

}  // namespace
}  // namespace Zeb
