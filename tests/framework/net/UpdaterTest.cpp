/*
 * Takes the resource updater through launches, checks and downloads against a local store, with
 * the packaged and writable files in a temporary folder. The order is `checkLocalRes`, as at a
 * launch, then `check` to compare versions and lists, then `startDownload`, which returns before
 * the replies are handled. Outcomes are read from the recorded callbacks and from the list saved
 * on disk, which decides what a later launch still has to fetch.
 */
#include "../support/Sandbox.h"
#include "WebTest.h"

#include "framework/core/ZrData.h"
#include "framework/core/ZrString.h"
#include "framework/net/ZrResource.h"

namespace pipwall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Updater : public WebTest {
protected:
    Updater()
    {
        // "same" is listed but not packaged, so it cannot be copied until a test writes it.
        sandbox.write("package/resource_client.lst", R"({"resVersion": 5, "json/a": ["a1", 5], "same": ["s", 4]})");
        sandbox.write("package/json/a", "old a");
        resource->setStoreBase(url());
    }

    /// Launches the app against a store whose design channel has two changed files and a new one.
    void launchWithUpdate()
    {
        resource->checkLocalRes();
        serve("design/resource_remote.ver", " 7\n");
        serve("design/resource_remote.lst",
              R"({"json/a": ["a2", 5], "json/b": ["b2", 5], "json/c": ["c2", 5], "same": ["s", 4]})");
        // json/b is listed but has no page, so its download gets a 404 unless a test serves it.
        serve("design/json/a", "new a");
        serve("design/json/c", "new c");
    }

    std::pair<int, int> check(ResUpdateType type = RES_UPDATE_DESIGN)
    {
        // Stays at 99 if the callback never runs, which matches no expected pair.
        std::pair<int, int> result = {99, 99};
        resource->prepareForUpdate(type);
        resource->checkUpdate([&](ResResult code, int bytes) { result = {code, bytes}; });
        settle();
        return result;
    }

    void startDownload()
    {
        events.clear();
        resource->startUpdate([this](int bytes, int total) { events.push_back(ZrFormat("%d/%d", bytes, total)); },
                              [this](ResResult result) {
                                  events.push_back(result == RES_UPDATE_DONE ? "done" : "failed");
                                  // Read inside the callback, to show what is already on disk when
                                  // the result is reported.
                                  listAtCompletion = savedList();
                              });
    }

    ZrData savedList() const { return *zr_json_load(sandbox.read("writable/resource_local.lst").value_or("null")); }

    Sandbox sandbox;
    ZrResource* resource = ZrResource::shared();
    std::vector<std::string> events;
    ZrData listAtCompletion;
};

TEST_F(Updater, ALaunchWithoutAUsableLocalListAdoptsThePackagedOne)
{
    sandbox.write("writable/resource_local.lst", "{ cut short");
    resource->checkLocalRes();
    EXPECT_EQ(savedList(), zr_json_load(*sandbox.read("package/resource_client.lst")));
    EXPECT_FALSE(sandbox.read("writable/json/a"));
}

TEST_F(Updater, ANewerAppReplacesOlderDownloadsAndRetriesWhatItCouldNotCopy)
{
    sandbox.write("writable/resource_local.lst",
                  R"({"resVersion": 3, "designVersion": 2, "json/a": ["a0", 1], "same": ["s0", 1], "own": ["o", 1]})");
    sandbox.write("writable/json/a", "downloaded a");
    resource->checkLocalRes();
    EXPECT_EQ(Files::shared().read("json/a"), "old a");
    // The package holds json/a, so its entry becomes a1. "same" could not be copied: its old entry
    // stays, and so does resVersion 3, which makes the next launch try again. "own" is unknown to
    // the package and is kept.
    EXPECT_EQ(savedList(), zr_json_load(R"({"resVersion": 3, "designVersion": 2, "json/a": ["a1", 5],
                                            "same": ["s0", 1], "own": ["o", 1]})"));

    sandbox.write("package/same", "same");
    resource->checkLocalRes();
    EXPECT_EQ(sandbox.read("writable/same"), "same");
    EXPECT_EQ(savedList()["resVersion"], 5);
}

TEST_F(Updater, FetchesTheListOnlyForANewerVersion)
{
    resource->checkLocalRes();
    EXPECT_THAT(check(RES_UPDATE_RESOURCE), Pair(RES_NET_FAILED, 0));
    serve("resource/resource_remote.ver", "5");
    EXPECT_THAT(check(RES_UPDATE_RESOURCE), Pair(RES_CHECK_UP_TO_DATE, 0));
    serve("resource/resource_remote.ver", "6");
    // Version 6 beats the local 5, so the list is needed and its absence fails the check. At
    // version 5 the same absence did not matter.
    EXPECT_THAT(check(RES_UPDATE_RESOURCE), Pair(RES_NET_FAILED, 0));
    serve("resource/resource_remote.lst", R"({"same": ["s", 4]})");
    EXPECT_THAT(check(RES_UPDATE_RESOURCE), Pair(RES_CHECK_UP_TO_DATE, 0));
}

TEST_F(Updater, RefusesMalformedListsAndHostileNames)
{
    launchWithUpdate();
    std::vector<std::string> lists = {"<html>", "[]", R"({"x": 1})", R"({"x": [1, "t"]})", R"({"x": ["t", -1]})"};
    // Each name sits beside a sound entry, so one bad name has to refuse the whole list. The last
    // three would collide with the updater's own list file or with a key inside it.
    for (const char* name : {"/tmp/x", "../x", "json/../../x", "..", "", ".", "json/", "resource_local.lst",
                             ".//resource_local.lst", "resVersion"})
        lists.push_back(ZrFormat(R"({"fine": ["t", 1], "%s": ["t", 1]})", name));
    for (const std::string& list : lists) {
        serve("design/resource_remote.lst", list);
        EXPECT_THAT(check(), Pair(RES_NET_FAILED, 0)) << list;
    }
}

TEST_F(Updater, DownloadsWhatDiffersAndThenServesIt)
{
    launchWithUpdate();
    serve("design/json/b", "longer than listed");
    ASSERT_EQ(Files::shared().read("json/a"), "old a");
    ASSERT_THAT(check(), Pair(RES_CHECK_NEED_UPDATE, 15));
    startDownload();
    settle();
    // Progress counts the bytes received: 5 for json/a, 18 for json/b although 5 were listed, and
    // 5 for json/c, which passes the total of 15.
    EXPECT_THAT(events, ElementsAre("5/15", "23/15", "28/15", "done"));
    EXPECT_EQ(listAtCompletion["designVersion"], 7);
    EXPECT_EQ(listAtCompletion["resVersion"], 5);
    EXPECT_EQ(Files::shared().read("json/a"), "new a");
    EXPECT_THAT(check(), Pair(RES_CHECK_UP_TO_DATE, 0));
}

TEST_F(Updater, TheNextLaunchResumesAFailedDownload)
{
    launchWithUpdate();
    hold("design/json/c");
    check();
    startDownload();
    // Version, list and three files make five requests. This wait runs no frames, so json/c has
    // been asked for before the 404 of json/b is handled.
    awaitRequests(5);
    stepUntil([&] { return !listAtCompletion.isNull(); });
    release("design/json/c");
    settle();
    // The failure is reported while json/c is held, yet its late reply is still stored and
    // counted. The next launch therefore needs only the 5 bytes of json/b.
    EXPECT_THAT(events, ElementsAre("5/15", "failed", "10/15"));
    EXPECT_TRUE(savedList()["designVersion"].isNull());

    resource->checkLocalRes();
    serve("design/json/b", "new b");
    EXPECT_THAT(check(), Pair(RES_CHECK_NEED_UPDATE, 5));
    startDownload();
    settle();
    EXPECT_THAT(events, ElementsAre("5/5", "done"));
}

TEST_F(Updater, FilesThatCannotBeStoredFailTheDownloadOnce)
{
    launchWithUpdate();
    // Keeps json/a and json/c from being stored, while json/b is a 404: three failures, but one
    // report.
    sandbox.write("writable/json", "a file where the folder should be");
    check();
    startDownload();
    awaitRequests(5);
    settle();
    EXPECT_THAT(events, ElementsAre("failed"));
    EXPECT_EQ(savedList()["json/a"][0], "a1");
}

TEST_F(Updater, ANewCheckIgnoresTheRepliesOfAnEarlierDownload)
{
    launchWithUpdate();
    check();
    startDownload();
    // No frame has run since the download started, so its replies are still undelivered when this
    // check begins.
    EXPECT_THAT(check(), Pair(RES_CHECK_NEED_UPDATE, 15));
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(sandbox.read("writable/json/a"));
}

} // namespace
} // namespace pipwall
