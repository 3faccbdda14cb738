// The update road and the login road, with a web site in the place of the package configuration, the resource store
// and the server list.
#include "play_support/PlayTest.h"

#include "Game/ScreenGameLayer/UI/common/WaitForNetwork.h"
#include "Game/data/GameStatic.h"
#include "Game/shell/AccountManager.h"
#include "Game/shell/GameLayer.h"
#include "Game/shell/LoadScreen.h"
#include "Game/shell/ZrPlatform.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "framework/core/ZrString.h"
#include "host/desktop/DesktopPlatform.h"
#include "host/desktop/HomeFolder.h"
#include "web_site/WebSite.h"

#include <filesystem>

namespace pipwall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The alerts of the first three steps begin alike, so the tests tell those steps apart by the
// status line behind the alert.
constexpr char UPDATE_FAILED[] = "更新资源失败";

// A page that has not been served makes its step fail, so a test steers the road by what it serves
// and when. The site keeps the requests it received, which shows the steps that were repeated or
// skipped.
class RoadTest : public PlayTest {
protected:
    // Set before the launch, which each test does itself once its pages are in place.
    void SetUp() override { options.server = site.url(); }

    void servePackageConfig(const std::string& json = R"({"latestVersion": "1.0.0"})")
    {
        site.serve("serversConfig.json", json);
    }

    void serveUpToDateStore()
    {
        servePackageConfig();
        // Version 0 on both channels offers nothing newer than what the client has, so neither
        // step downloads.
        site.serve("design/resource_remote.ver", "0");
        site.serve("resource/resource_remote.ver", "0");
    }

    /// Announces files of these sizes on a channel; the test serves them.
    void announce(const std::string& channel, const std::map<std::string, std::size_t>& sizes)
    {
        Json::Value list;
        // An entry maps a file's name to a mark and its size in bytes; the sizes add up to the
        // amount that the player is asked about.
        for (const auto& [name, size] : sizes)
            list[name] = jsonList("new", static_cast<int>(size));
        site.serve(channel + "/resource_remote.ver", "1000");
        site.serve(channel + "/resource_remote.lst", list.toStyledString());
    }

    void serveServerList(const std::string& status = "normal")
    {
        // Made on the first call and kept, so that serving the list again with another status
        // names the same port. It works on the saves folder of the test's own home.
        if (!_gameServer)
            _gameServer.emplace(server::ServerOptions{.dataFolder = HomeFolder(options.home).savesFolder(),
                                                      .assetsFolder = Files::shared().packagePath()});
        site.serve("serverList", ZrFormat(R"([{"id": "7", "no": 1, "name": "草原", "status": "%s", "message": "维护中",
                                               "host": "127.0.0.1", "port": %d}])",
                                          status.c_str(), _gameServer->gamePort()));
    }

    std::string awaitAlert()
    {
        game().waitFor(byClass("MyAlertView"));
        // The message comes first among the alert's texts; an alert without texts throws here.
        return textsIn("MyAlertView").at(0);
    }

    int timesAsked(const std::string& page) { return std::ranges::count(site.requests(), page); }

    /// The road stops at the platform's login, which is never answered.
    void launchUpToPlatformLogin()
    {
        serveUpToDateStore();
        launch();
        // In place before the road gets as far as the login, which the next line waits for.
        platform().setHandler("platformLogin", [](const std::string&) { return ""; });
        game().waitFor(byText("登录中..."));
    }

    WebSite site;

private:
    // Stays empty in tests that never serve an open or closed server.
    std::optional<server::LocalServer> _gameServer;
};

TEST_F(RoadTest, EachFailedStepIsOfferedAgainUntilItSucceeds)
{
    // Nothing is served yet, so the very first step fails.
    launch();
    EXPECT_THAT(awaitAlert(), StartsWith(UPDATE_FAILED));
    shot("update-failed");
    servePackageConfig(R"({"latestVersion": 9})"); // no text, so no version
    tap("alertSure.png");

    // The alert reads as before, but the status line shows that the road has moved on to the
    // tables.
    EXPECT_THAT(awaitAlert(), StartsWith(UPDATE_FAILED));
    EXPECT_TRUE(seesText("正在检测配置资源..."));
    site.serve("design/resource_remote.ver", "0");
    tap("alertSure.png");

    EXPECT_THAT(awaitAlert(), StartsWith(UPDATE_FAILED));
    EXPECT_TRUE(seesText("正在检测游戏资源...."));
    site.serve("resource/resource_remote.ver", "0");
    tap("alertSure.png");

    EXPECT_THAT(awaitAlert(), StartsWith("获取服务器信息失败"));
    EXPECT_FALSE(WaitForNetwork::isWaiting());
    serveServerList();
    tap("alertSure.png");

    reachHome();
    // Two requests for each page are one failure and one success: a retry resumes at the step that
    // failed and does not go back to the start.
    for (const char* page :
         {"serversConfig.json", "design/resource_remote.ver", "resource/resource_remote.ver", "serverList"})
        EXPECT_EQ(timesAsked(page), 2) << page;
    EXPECT_EQ(GameLayer::instance()->get_serverID(), "7");
    EXPECT_EQ(GameLayer::instance()->get_serverName(), "草原");
}

TEST_F(RoadTest, CancellingAQuestionQuits)
{
    launch();
    tap("alertCancle.png");
    EXPECT_TRUE(Director::shared().hasEnded());
}

TEST_F(RoadTest, AnOldClientGoesNoFurther)
{
    servePackageConfig(R"({"latestVersion": "1.0.1"})");
    launch();
    EXPECT_THAT(awaitAlert(), StartsWith("游戏版本过低"));
    // Confirming neither quits nor goes on: after another second the configuration is still the
    // sole request.
    tap("alertSure.png");
    wait(1);
    EXPECT_THAT(site.requests(), ElementsAre("serversConfig.json"));
    EXPECT_FALSE(Director::shared().hasEnded());
}

TEST_F(RoadTest, NewTablesAreDownloadedUnaskedOnWifiAndUsedAtOnce)
{
    const std::string tips = R"({"16": "新的提示"})";
    serveUpToDateStore();
    serveServerList();
    // The size is taken from the content itself, so that the list and the file agree.
    announce("design", {{"json/tips.json", tips.size()}});
    site.serve("design/json/tips.json", tips);
    launch();
    game().waitFor(byText("新的提示"));
    // New tables do not send the road back to its start, unlike new resources, after which the
    // configuration is asked for a second time.
    EXPECT_EQ(timesAsked("serversConfig.json"), 1);
}

TEST_F(RoadTest, NewResourcesAreOfferedOffWifiResumedAfterAFailureAndStartTheRoadAgain)
{
    constexpr std::size_t MEGABYTE = 1024 * 1024;
    serveUpToDateStore();
    serveServerList();
    // 1 MB and 0.5 MB make the 1.50MB of the question. The second file is announced but not served
    // yet, so the download breaks off after the first.
    announce("resource", {{"extra/a.bin", MEGABYTE}, {"extra/b.bin", MEGABYTE / 2}});
    site.serve("resource/extra/a.bin", std::string(MEGABYTE, 'a'));
    launch();
    // Arrives before the resources are checked; off wifi the download has to be agreed to.
    platform().send("netStateChanged", "4g");

    EXPECT_EQ(awaitAlert(), "需要更新1.50MB的资源，选择不更新将退出游戏。");
    game().tap(byImage("alertSure.png"));
    game().waitFor(byText("正在下载游戏资源:1.000MB / 1.500MB"));
    shot("download");
    EXPECT_THAT(awaitAlert(), StartsWith(UPDATE_FAILED));
    EXPECT_FALSE(isOpen("ZrProgressBar"));

    site.serve("resource/extra/b.bin", std::string(MEGABYTE / 2, 'b'));
    tap("alertSure.png");
    // The first file was kept, so the second half megabyte is what remains.
    EXPECT_THAT(awaitAlert(), HasSubstr("0.50MB"));
    game().tap(byImage("alertSure.png"));
    reachHome();
    // One request belongs to the launch and one to the pass that follows the finished download;
    // the retry in between made none.
    EXPECT_EQ(timesAsked("serversConfig.json"), 2);
    EXPECT_EQ(timesAsked("resource/extra/a.bin"), 1);
    EXPECT_EQ(Files::shared().read("extra/b.bin"), std::string(MEGABYTE / 2, 'b'));
}

TEST_F(RoadTest, WithoutAnOpenServerThePlayerIsToldAndNothingConnects)
{
    serveUpToDateStore();
    serveServerList("maintain");
    launch();
    // The alert shows the message that the list gives for the server, and has no button to cancel.
    EXPECT_EQ(awaitAlert(), "维护中");
    EXPECT_FALSE(sees("alertCancle.png"));
    tap("alertSure.png");
    EXPECT_EQ(GameLayer::instance()->get_serverID(), "");

    site.serve("serverList", "[]");
    // Asks for a change of state, which sends the road to the server list again, now an empty one.
    GameLayer::instance()->set_needChangGameState(true);
    game().waitFor(byText(tipText(Tip::NoServer)));
    EXPECT_FALSE(WaitForNetwork::isWaiting());
}

TEST_F(RoadTest, OnlyAGoodAnswerToTheTokenCheckSignsThePlayerIn)
{
    launchUpToPlatformLogin();
    serveServerList();
    // One fault each: no JSON, no ecode, no accountId, an ecode other than 0, and false, which a
    // loose comparison would take for 0.
    const char* refusals[] = {"<html>", R"({"accountId": "5"})", R"({"ecode": 0})", R"({"ecode": 1, "accountId": "5"})",
                              R"({"ecode": false, "accountId": "5"})"};
    for (const char* refusal : refusals) {
        // Counted before the answer goes out: a further login request is the sign that this
        // refusal has been dealt with.
        const std::size_t rounds = sent("platformLogin").size();
        site.serve("aliLoginAuth", refusal);
        platform().send("sendAccessTokenUC", "a&b");
        // Stops the test at once, because the next token would reach a road that is not waiting
        // for one.
        ASSERT_TRUE(game().stepUntil([&] { return sent("platformLogin").size() > rounds; })) << refusal;
    }
    // The ampersand is escaped, or it would end the value and begin another parameter.
    EXPECT_EQ(site.lastQuery("aliLoginAuth"), "sid=a%26b");

    site.serve("aliLoginAuth", R"({"ecode": 0, "accountId": "5"})");
    platform().send("sendAccessTokenUC", "token");
    reachHome();
    // The account's id from the accepted answer, behind the platform's prefix.
    EXPECT_EQ(ZrPlatform::shared()->getPlatformUniqueId(), "ANDUC_5");
}

// Waits at the unanswered platform login, from where the game's own sign-up form is opened.
class SignUpTest : public RoadTest {
protected:
    void SetUp() override
    {
        RoadTest::SetUp();
        launchUpToPlatformLogin();
    }

    void submit(const std::vector<std::string>& entries)
    {
        LoadScreen::shared()->showRegsiter();
        // The boxes are filled in the order found: account, password, password again. More entries
        // than boxes throw.
        const std::vector<NodeInfo> boxes = game().findAll(byClass("EditBox"));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            game().tap(boxes.at(i).rect.center());
            game().type(entries[i]);
        }
        shot("sign-up");
        tap("yonghu_quedinganniu.png");
    }

    std::string dismissAlert()
    {
        const std::string text = awaitAlert();
        tap("alertSure.png");
        return text;
    }
};

TEST_F(SignUpTest, BadEntriesAndRefusalsAreExplained)
{
    site.serve("signUp", "103");
    // In turn: an underscore, 17 characters, a password of five letters, a repetition that differs
    // in case, and entries that pass the form's own checks and are refused by the site's 103.
    const std::pair<std::vector<std::string>, Tip> cases[] = {
        {{"mage_one", "secret", "secret"}, Tip::InvalidAccount},
        {{std::string(17, 'm'), "secret", "secret"}, Tip::InvalidAccount},
        {{"mageone", "short", "short"}, Tip::InvalidPassword},
        {{"mageone", "secret", "Secret"}, Tip::PasswordsDiffer},
        {{"mageone", "secret", "secret"}, Tip::AccountTaken},
    };
    for (const auto& [entries, tip] : cases) {
        submit(entries);
        EXPECT_EQ(dismissAlert(), tipText(tip));
    }
    // The first four cases are turned down by the form and never reach the site.
    EXPECT_EQ(timesAsked("signUp"), 1);

    site.serve("signUp", "<html>a proxy's page</html>");
    // An answer that is no number must neither sign the player in nor leave the waiting sign up.
    submit({"mageone", "secret", "secret"});
    EXPECT_EQ(AccountManager::shared()->getUsername(), "");
    EXPECT_FALSE(WaitForNetwork::isWaiting());
}

TEST_F(SignUpTest, ANewAccountLogsInAndItsPasswordIsNeverWritten)
{
    site.serve("signUp", "0");
    site.serve("login", "0");
    platform().setHandler("GetSystemInfo", [](const std::string&) { return "a&b"; });
    // The account loses its space and Chinese characters and becomes mageone. The password is kept
    // as typed, and only its ampersand is escaped for the query.
    submit({"mage 法师one", "pass&word", "pass&word"});

    // The device id is escaped as well: %5f is the underscore and %26 the ampersand of the answer
    // above.
    EXPECT_EQ(site.lastQuery("signUp"), "account=mageone&password=pass%26word&deviceId=android%5fa%26b");
    EXPECT_EQ(site.lastQuery("login"), "account=mageone&password=pass%26word");
    EXPECT_EQ(timesAsked("serverList"), 1);
    EXPECT_EQ(AccountManager::shared()->getUsername(), "mageone");
    // Kept in memory for this run, while the search below finds no trace of it on disk.
    EXPECT_EQ(AccountManager::shared()->getPassword(), "pass&word");
    // Walks the whole home folder; an entry whose content cannot be read, such as a folder, counts
    // as empty.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(options.home))
        EXPECT_THAT(readFile(entry.path()).value_or(""), Not(HasSubstr("pass&word"))) << entry;
}

} // namespace
} // namespace pipwall
