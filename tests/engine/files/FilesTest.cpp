/*
 * Runs the file layer against real folders on disk: path lookup, the all-or-nothing write and the
 * preferences store. The lookup test depends on the order of its steps, because a path once found
 * is remembered until forgetFullPaths() is called. The preferences tests open one path repeatedly,
 * which stands for a restart of the game.
 */
#include "../Assets.h"
#include "engine/files/UserDefaults.h"

namespace pipwall {
namespace {

TEST(Files, ADownloadReplacesThePackagedFileOnceOldAnswersAreForgotten)
{
    const Assets assets;
    Files& files = Files::shared();
    assets.add("json/tips.json", "packaged");
    files.setWritablePath(assets.folder + "downloads");
    files.setSearchPaths({files.writablePath()});
    EXPECT_EQ(files.read("json/tips.json"), "packaged");
    EXPECT_EQ(files.read("late.json"), std::nullopt);
    EXPECT_FALSE(files.exists("json")) << "a folder is no file";

    assets.add("downloads/json/tips.json", "downloaded");
    assets.add("downloads/late.json", "");
    // Read before forgetFullPaths(): a miss is not remembered, so the new file is found at once,
    // and an empty file gives "" rather than nullopt.
    EXPECT_EQ(files.read("late.json"), "");
    files.forgetFullPaths();
    EXPECT_EQ(files.read("json/tips.json"), "downloaded");
    // A full path skips the search, so the packaged file can still be reached behind its
    // replacement.
    EXPECT_EQ(files.read(files.packagePath() + "json/tips.json"), "packaged");
}

TEST(Files, AFailedWriteIsReportedAndLeavesNoDraft)
{
    const Assets assets;
    assets.add("taken/inside", "");
    EXPECT_FALSE(writeFileAtomically(assets.folder + "taken", "bytes"));
    EXPECT_FALSE(writeFileAtomically(assets.folder + "no/folder", "bytes"));
    // The one entry is "taken" itself; a draft left behind would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(assets.folder), {}), 1);
}

TEST(UserDefaults, FlushedValuesSurviveARestartWithTheirTypes)
{
    const Assets assets;
    UserDefaults before;
    before.open(assets.folder + "preferences.json");
    before.setBool("music", false);
    before.setInt("photo", -7);
    before.setString("name", "法师\"\n");
    before.flush();
    before.setInt("unflushed", 1);

    UserDefaults after;
    after.open(assets.folder + "preferences.json");
    EXPECT_FALSE(after.getBool("music", true));
    EXPECT_EQ(after.getInt("photo"), -7);
    EXPECT_EQ(after.getString("name"), "法师\"\n");
    // A value stored as a string is not converted: asked for as a number, it gives the caller's
    // default.
    EXPECT_EQ(after.getInt("name", 3), 3);
    EXPECT_EQ(after.getInt("unflushed"), 0);
}

TEST(UserDefaults, ACorruptFileReadsAsEmpty)
{
    const Assets assets;
    // One object cut off after a readable value, one valid document that is no object, and arrays
    // nested 5000 deep, which would strain a recursive parser.
    for (const std::string& content :
         {std::string(R"({"photo": 4, "cut)"), std::string("[4]"), std::string(5000, '[')}) {
        assets.add("preferences.json", content);
        UserDefaults::shared().open(assets.folder + "preferences.json");
        EXPECT_EQ(UserDefaults::shared().getInt("photo", 1), 1) << content.substr(0, 20);
    }
}

} // namespace
} // namespace pipwall
