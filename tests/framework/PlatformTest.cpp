/*
 * Checks the calls that go to the host platform, and the path helpers. answerCommands installs a
 * function that plays the host: it receives a command name and a parameter text whose fields are
 * joined by a separator, and returns the answer as text. The first test runs without one and
 * expects harmless defaults.
 */
#include "support/Sandbox.h"
#include "support/Stage.h"

#include "engine/render/Image.h"
#include "framework/core/ZrFile.h"
#include "framework/core/ZrString.h"
#include "framework/platform/ZrDevice.h"
#include "framework/platform/ZrShare.h"

namespace pipwall {
namespace {

using Sharing = Stage;

TEST(Platform, WithoutAHostEveryAnswerIsNo)
{
    EXPECT_EQ(ZrGetDeviceID(), "android_");
    EXPECT_EQ(ZrGetSystemUpTime(), 0u);
    EXPECT_FALSE(ZrPathCreate("anywhere"));
    EXPECT_FALSE(ZrShare::shared()->isWXInstalled());
}

TEST(Platform, TextIsFittedByWholeCharactersAsThePlatformMeasuresThem)
{
    answerCommands([](const std::string& command, const std::string& parameter) {
        const std::vector<std::string> fields = ZrSplit(parameter, JAVA_FIELD_SEPARATOR);
        EXPECT_EQ(command + ' ' + fields.at(1), "MeasureStringWidth font");
        // Pretends that each byte is as wide as the font size, so "a骰子" with its 7 bytes measures
        // 70 at size 10.
        return std::to_string(fields[0].size() * std::stoi(fields.at(2)));
    });
    float width = 0;
    // The result counts bytes but never splits a character. The text must be narrower than the
    // limit: 70 does not fit into 70, so the last character goes and 4 bytes, 40 wide, remain.
    EXPECT_EQ(ZrCountStringCanDisplayInWidth("a骰子", "font", 10, 70, width), 4);
    EXPECT_EQ(width, 40);
    EXPECT_EQ(ZrCountStringCanDisplayInWidth("a骰子", "font", 10, 71, width), 7);
}

TEST_F(Sharing, TheScreenshotIsSavedBeforeItIsShared)
{
    const Sandbox sandbox;
    std::string sent;
    answerCommands([&](const std::string& command, const std::string& parameter) {
        // Runs while the share command is being handled, so the picture must already be complete
        // on disk. A missing file is read as empty text and fails the comparison.
        EXPECT_EQ(Image::measure(sandbox.read("writable/wxShare.jpg").value_or("")), (PixelSize{400, 400}));
        return sent = command + ' ' + parameter;
    });
    ZrShare::shared()->makeScreenShoot(2);
    EXPECT_EQ(sent, ZrFormat("shareToWeChat wxShare.jpg%s2", JAVA_FIELD_SEPARATOR));
}

TEST(Paths, JoinAndSplitAtSlashes)
{
    EXPECT_EQ(ZrPathJoin("a/", "b"), "a/b");
    EXPECT_EQ(ZrPathJoin("a", "b"), "a/b");
    EXPECT_EQ(ZrPathJoin("", "b"), "b");
    // Cuts at the last slash, even one at the very end; without a slash the path comes back whole.
    EXPECT_EQ(ZrGetDirectoryFromPath("a/b/"), "a/b");
    EXPECT_EQ(ZrGetDirectoryFromPath("a"), "a");
}

} // namespace
} // namespace pipwall
