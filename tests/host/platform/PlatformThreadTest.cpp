/*
 * Checks that commands reach the game in order past one that is due in an hour, and that the
 * thread can end while that one still waits.
 */
#include "host/desktop/PlatformThread.h"

#include "Game/net/GameNetController.h"
#include "Game/shell/ZrPlatform.h"
#include "engine/scene/Director.h"
#include "framework/core/ZrAsync.h"

#include <gtest/gtest.h>

namespace pipwall {
namespace {

using namespace std::chrono_literals;

TEST(PlatformThread, ADelayedCommandHoldsUpNeitherLaterOnesNorTheEnd)
{
    ZrAsync::shared();
    {
        PlatformThread thread;
        thread.send("platformLoginSuc", "late", 1h);
        thread.send("platformLoginSuc", "first", 0ms);
        thread.send("netStateChanged", "wifi", 0ms);
        thread.send("platformLoginSuc", "second", 0ms);
        // This is sent last and with a delay, so the loop below ends after the undelayed commands
        // have had their turn.
        thread.send("onPlatformInited", "", 5ms);
        while (!ZrPlatform::shared()->getPlatformInited())
            Director::shared().step();
        EXPECT_TRUE(thread.isBusy());
    }
    Director::shared().step();
    // The id would end in "first" if the order were lost, and in "late" if the end had released
    // the waiting command.
    EXPECT_EQ(ZrPlatform::shared()->getPlatformUniqueId(), "ANDUC_second");
    EXPECT_EQ(GameNetController::shared()->getNetState(), "wifi");
}

} // namespace
} // namespace pipwall
