/*
 * Checks the music stack, the volume switches and the queue of battle sounds. The fixture writes
 * two small sound files and installs a device that notes what is played, so tests read the order
 * of sounds from one string.
 */
#include "support/Sandbox.h"
#include "support/Speaker.h"

#include "engine/files/UserDefaults.h"
#include "framework/audio/ZrSound.h"

namespace pipwall {
namespace {

class Sound : public testing::Test {
protected:
    Sound()
    {
        for (const std::string name : {"a", "b"})
            sandbox.write("package/" + name, "sound");
        Audio::shared().setDevice(std::make_unique<Speaker>(heard));
    }

    Sandbox sandbox;
    std::string heard;
};

TEST_F(Sound, PoppingMusicGivesTheOneBelowBack)
{
    ZrSound* sound = ZrSound::shared();
    // Pushing the music that is already playing does not start it again, hence "a b " before the
    // first pop.
    for (const char* name : {"a", "a", "b"})
        sound->pushMusic(name);
    sound->popMusic();
    EXPECT_EQ(heard, "a b a ");
    sound->popMusic();
    sound->popMusic();
    EXPECT_EQ(Audio::shared().currentMusic(), "");
}

TEST_F(Sound, StartsWithThePlayersSwitchesWhichMutingLeavesAlone)
{
    // Stored before the sound object is asked for, so that it starts with effects off. Unmuting
    // must bring back that 0, not full volume.
    UserDefaults::shared().setBool("is_effect_on", false);
    ZrSound* sound = ZrSound::shared();
    sound->playEffect("a");
    EXPECT_EQ(heard, "");
    sound->setIsMute(true);
    EXPECT_EQ(Audio::shared().musicVolume(), 0);
    sound->setIsMute(false);
    EXPECT_EQ(Audio::shared().musicVolume(), 1);
    EXPECT_EQ(Audio::shared().effectsVolume(), 0);
}

TEST_F(Sound, TheBattleQueueHoldsFiveAndPlaysOneAtATime)
{
    ZrSound* sound = ZrSound::shared();
    // The sixth sound finds the queue full and is dropped, so the final b is never heard.
    for (const char* name : {"b", "a", "a", "a", "a", "b"})
        sound->pushBattleSound(name);
    sound->playBattleSound();
    EXPECT_EQ(heard, "b ");
    // More calls than sounds: the four left are played once each, and calls on an empty queue do
    // nothing.
    for (int tick = 0; tick < 9; ++tick)
        sound->playBattleSound();
    EXPECT_EQ(heard, "b a a a a ");
}

} // namespace
} // namespace pipwall
