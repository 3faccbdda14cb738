/*
 * Starts a real Java machine inside the test's process and sends commands over the game's bridge
 * in both directions. The fixture passes folders, library and version to the Java side as system
 * properties, and the tests then steer it with commands that begin with test., which make it
 * launch the game, draw a frame or call back. Nothing destroys the machine, and a process can hold
 * just one, so each test needs a process of its own.
 */
#include "Game/net/GameNetController.h"
#include "Game/shell/GameApplication.h"
#include "Game/shell/ZrPlatform.h"
#include "framework/platform/JavaBridge.h"
#include "framework/platform/ZrDevice.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <filesystem>
#include <future>

// The Java machine handles its own memory faults, and frees nothing when the process ends.
extern "C" const char* __asan_default_options()
{
    return "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0";
}

namespace pipwall {
namespace {

// The die lies outside the basic plane: four bytes in UTF-8, but a surrogate pair of six in the
// modified UTF-8 of JNI's string calls, so a careless conversion would show.
const std::string GREETING = "你好, 魔法师 🎲";

/// Starts a Java machine, whose bridge class loads the game's library.
class JniTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Fills in the XXXXXX in place, so it has to come before the flags copy the path.
        ASSERT_TRUE(mkdtemp(_filesFolder.data()));
        std::vector<std::string> flags = {"-Xcheck:jni",
                                          "-XX:-UsePerfData",
                                          "-Djava.class.path=" JAR_FILE,
                                          "-Dlibrary=" LIBRARY_FILE,
                                          "-Dassets_dir=" ASSETS_FOLDER,
                                          "-Dfiles_dir=" + _filesFolder,
                                          "-Dversion_name=1.2.3"};
        std::vector<JavaVMOption> options;
        // By reference, because each option points into its flag's own characters.
        for (std::string& flag : flags)
            options.push_back({flag.data(), nullptr});
        JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};

        JavaVM* machine = nullptr;
        void* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&machine, &env, &arguments), JNI_OK);
        ASSERT_TRUE(static_cast<JNIEnv*>(env)->FindClass(JAVA_BRIDGE_CLASS));
    }

    void TearDown() override { std::filesystem::remove_all(_filesFolder); }

private:
    std::string _filesFolder = std::filesystem::temp_directory_path() / "pipwall-XXXXXX";
};

TEST_F(JniTest, CommandsReachJavaFromAnyThreadAndFailuresReadAsEmpty)
{
    EXPECT_EQ(cpCallJavaSimple("test.compare", GREETING), "相同 " + GREETING);
    // A new thread is unknown to the Java machine and has to be attached before it can call.
    EXPECT_EQ(std::async(std::launch::async, ZrGetCurrentVersion).get(), "1.2.3");

    EXPECT_EQ(cpCallJavaSimple("answeredWithNull"), "");
    EXPECT_EQ(cpCallJavaSimple("test.throw"), "");
    EXPECT_EQ(cpCallJava(JAVA_BRIDGE_CLASS, "noSuchMethod", "", ""), "");
    EXPECT_EQ(cpCallJava("no/such/Class", JAVA_BRIDGE_METHOD, "", ""), "");
    EXPECT_EQ(cpCallJavaSimple("test.compare", "\xff broken"), "different");
}

TEST_F(JniTest, JavasCommandsWaitForAFrameExceptTheNetworkState)
{
    EXPECT_EQ(cpCallJavaSimple("test.greet", "platformLoginSuc"), "[]"); // even before the launch
    EXPECT_EQ(cpCallJavaSimple("test.greet", "netStateChanged"), "[]");
    cpCallJavaSimple("test.init");
    EXPECT_EQ(GameNetController::shared()->getNetState(), GREETING);
    EXPECT_FALSE(ZrPlatform::shared()->getIsPlatformLogin());

    // The id is there after the first frame, but the platform counts as started only after the
    // third.
    cpCallJavaSimple("test.render");
    EXPECT_EQ(ZrPlatform::shared()->getPlatformUniqueId(), "ANDUC_" + GREETING);
    EXPECT_FALSE(ZrPlatform::shared()->getPlatformInited());
    cpCallJavaSimple("test.render");
    cpCallJavaSimple("test.render");
    EXPECT_TRUE(ZrPlatform::shared()->getPlatformInited());
}

TEST_F(JniTest, ASecondSurfaceDoesNotLaunchAgain)
{
    cpCallJavaSimple("test.init");
    EXPECT_EQ(Director::shared().getWinSize(), Size(1242, 2484));
    cpCallJavaSimple("test.init");
    EXPECT_EQ(cpCallJavaSimple("test.heard"), "initPlatform");
}

} // namespace
} // namespace pipwall
