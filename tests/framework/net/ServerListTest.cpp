/*
 * Tests the server manager against a local web site: the serverList page is served, fetched over
 * HTTP and read back from the manager. `fetch` makes the whole round trip, so a test states only
 * the page and the expected outcome. The manager is shared, so each fetch in a test acts on the
 * state that the one before has left.
 */
#include "WebTest.h"

#include "engine/files/UserDefaults.h"
#include "framework/core/ZrString.h"
#include "framework/net/ZrServerManager.h"

namespace pipwall {
namespace {

using testing::ElementsAre;
using testing::Field;

std::string entry(int id, const char* status = "normal")
{
    return ZrFormat(R"({"id": "%d", "name": "One", "status": "%s", "host": "h", "port": 8001.9, "no": 4,
                        "message": "Back soon"})",
                    id, status);
}

class ServerList : public WebTest {
protected:
    ServerList() { manager->setHttpBase(url()); }

    int fetch()
    {
        // The callback holds a reference to this local, so `settle` has to deliver the reply
        // before the return.
        int result = 0;
        manager->startUpdate([&](ServerListResult code) { result = code; });
        // Starting an update drops an earlier selection at once, before any reply is handled.
        EXPECT_EQ(manager->getSelectedServer(), nullptr);
        settle();
        return result;
    }

    int fetch(const std::string& body)
    {
        serve("serverList", body);
        return fetch();
    }

    ZrServerManager* manager = ZrServerManager::shared();
};

TEST_F(ServerList, KeepsTheWellFormedEntriesThatAreNotHidden)
{
    // Server 1 is hidden, 7 is no object and {"id": 2} lacks the other fields, which leaves server
    // 3. It is selected without a call to `selectServer`, and its port 8001.9 is cut to 8001.
    ASSERT_EQ(fetch('[' + entry(1, "hidden") + R"(, 7, {"id": 2}, )" + entry(3, "maintain") + ']'), SERVER_LIST_OK);
    ASSERT_EQ(manager->getServerList().size(), 1u);
    const ZrServerItem* server = manager->getSelectedServer();
    ASSERT_TRUE(server);
    EXPECT_EQ(std::tie(server->id, server->name, server->host, server->port, server->state, server->message),
              std::tuple("3", "One", "h", 8001, SERVER_STATE_MAINTAIN, "Back soon"));

    ASSERT_EQ(fetch('[' + entry(4, "unheard of") + ']'), SERVER_LIST_OK);
    EXPECT_THAT(manager->getServerList(), ElementsAre(Field(&ZrServerItem::state, SERVER_STATE_NORMAL)));
}

TEST_F(ServerList, OnlyAnArrayIsASuccess)
{
    EXPECT_EQ(fetch(), SERVER_LIST_FAILED) << "404";
    EXPECT_EQ(fetch("<html>"), SERVER_LIST_FAILED);
    EXPECT_EQ(fetch(entry(1)), SERVER_LIST_FAILED);
    EXPECT_EQ(fetch("[]"), SERVER_LIST_OK);
    EXPECT_EQ(manager->getSelectedServer(), nullptr);
}

TEST_F(ServerList, ANewFetchAbandonsTheOldOne)
{
    serve("serverList", '[' + entry(1) + ']');
    manager->startUpdate([] { ADD_FAILURE() << "the abandoned fetch reported"; });
    EXPECT_EQ(fetch(), SERVER_LIST_OK);
    EXPECT_EQ(manager->getServerList().size(), 1u);
}

TEST_F(ServerList, RemembersTenListedServersWithTheSelectedOneLast)
{
    std::string list = entry(0);
    for (int id = 1; id <= 12; ++id)
        list += ',' + entry(id);
    fetch('[' + list + ']');
    manager->selectServer(&manager->getServerList().at(2));
    UserDefaults::shared().setString(SAVE_SERVER_IDS, "|1|2|gone|3|4|5|6|7|8|9|10|11|12");
    // The unlisted "gone" is dropped and the selected 2 moves to the end. The other nine places go
    // to 1 and 3 to 10, so 11 and 12 fall out.
    manager->saveServerIDs();
    EXPECT_EQ(manager->getSaveServerIDs(), "|1|3|4|5|6|7|8|9|10|2");
}

} // namespace
} // namespace pipwall
