/*
 * Tests a server from outside: over HTTP with curl, over the game port with a wire client, and as
 * a separate program started with posix_spawn. Most tests change `options` or files on disk and
 * then call restart(), because a server takes its options when it is constructed. A test that
 * rewrites the database or runs the program on the same data folder first resets the fixture's
 * server, since a folder in use is refused to a second one. A failed start is judged by its
 * message, taken from the exception or from the program's first line of output.
 */
#include "ServerTest.h"

#include "server/store/Database.h"

#include <curl/curl.h>
#include <json/json.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <thread>

namespace pipwall::server {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class ServerHosting : public ServerTest {
protected:
    std::string database() const { return options.dataFolder + "/players.db"; }
};

std::string readFile(const fs::path& path)
{
    std::ostringstream bytes;
    // Copying the whole buffer keeps every byte, line ends included. A file that is missing or
    // empty gives an empty string rather than an error.
    bytes << std::ifstream(path).rdbuf();
    return bytes.str();
}

void writeFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    // The temporary stream replaces the old content and closes at the end of the statement, so the
    // bytes can be read back on return.
    std::ofstream(path) << bytes;
}

// Gives nothing when the transfer fails or the status is 400 or above (CURLOPT_FAILONERROR), so a
// refusal differs from an empty page.
std::optional<std::string> fetch(const std::string& url)
{
    std::string body;
    // curl passes 1 as the first size and the byte count as the second. Returning any other count
    // would make it abort the transfer.
    const curl_write_callback append = [](char* data, size_t, size_t size, void* text) {
        static_cast<std::string*>(text)->append(data, size);
        return size;
    };
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    // Without this curl resolves "/../" itself before sending, and the server would not see such a
    // path as the test wrote it.
    curl_easy_setopt(curl.get(), CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    return curl_easy_perform(curl.get()) == CURLE_OK ? std::optional(body) : std::nullopt;
}

Json::Value parse(const std::string& text)
{
    Json::Value json;
    std::istringstream(text) >> json;
    return json;
}

// A start that succeeds gives a text that none of the expected messages match, so the caller's
// matcher fails and prints it. The server is gone again on return.
std::string whyNotStarted(const ServerOptions& options)
{
    try {
        const LocalServer server(options);
        return "it started";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

/// The pipwall-server program, running.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& dataFolder)
    {
        int output[2];
        EXPECT_EQ(pipe(output), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        // Both streams share one pipe, so firstLine holds either the ready line or the message of
        // a failed start.
        posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
        const char* arguments[] = {SERVER_PROGRAM, "--data", dataFolder.c_str(), nullptr};
        EXPECT_EQ(posix_spawn(&_pid, SERVER_PROGRAM, &actions, nullptr, const_cast<char**>(arguments), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // While this copy of the write end stayed open, the loop below would never see the end of
        // the output of a program that exits without a newline.
        close(output[1]);
        for (char c; read(output[0], &c, 1) == 1 && c != '\n';)
            firstLine += c;
        close(output[0]);
    }

    // Does nothing if stop() has already run, and otherwise keeps a failed test from leaving the
    // program behind.
    ~ServerProcess() { stop(SIGKILL); }

    std::uint16_t gamePort() const
    {
        // The ready line ends with the base URL and its slash, so the path can be appended
        // directly.
        return parse(fetch(firstLine.substr(strlen("ready ")) + "serverList").value())[0]["port"].asInt();
    }

    /// Sends the signal (0: none) and gives the exit status.
    int stop(int signal)
    {
        // This is the raw waitpid status: 0 means an exit with code 0, while a death by signal
        // gives another value.
        int status = 0;
        // Clearing _pid first means that the process is signalled and reaped once; later calls
        // return 0. With signal 0 nothing is delivered, and waitpid waits until the program ends
        // by itself.
        if (const pid_t pid = std::exchange(_pid, 0); pid > 0) {
            kill(pid, signal);
            waitpid(pid, &status, 0);
        }
        return status;
    }

    std::string firstLine;

private:
    pid_t _pid = 0;
};

TEST_F(ServerHosting, HttpLeadsToTheGamePortAndHasNothingNewer)
{
    const std::string base = server->baseUrl();
    const Json::Value config = parse(fetch(base + "serversConfig.json").value());
    EXPECT_EQ(config["latestVersion"], parse(readFile(ASSETS_FOLDER "/settings.json"))["appVersion"]);
    EXPECT_EQ(config["cdkIsOn"], true);
    const Json::Value list = parse(fetch(base + "serverList").value());
    ASSERT_EQ(list.size(), 1u);
    // JsonCpp gives member names in sorted order, and an extra field would fail the match as well.
    EXPECT_THAT(list[0].getMemberNames(), ElementsAre("host", "id", "message", "name", "no", "port", "status"));
    EXPECT_EQ(list[0]["host"], "127.0.0.1");
    EXPECT_EQ(list[0]["port"].asInt(), server->gamePort());
    EXPECT_EQ(fetch(base + "design/resource_remote.ver"), "0");
    EXPECT_EQ(fetch(base + "aliLoginAuth?sid=1"), std::nullopt);
}

TEST_F(ServerHosting, StoreServesItsTwoChannelsAndNothingBesideThem)
{
    // The store is the parent of the data folder, so data/players.db really exists under it and
    // only the server's choice of channels can keep it back.
    options.storeFolder = folder.path();
    writeFile(folder.path() + "/design/resource_remote.ver", "7");
    writeFile(folder.path() + "/design/json/tips.json", "{}");
    restart();
    const std::string base = server->baseUrl();
    EXPECT_EQ(fetch(base + "design/resource_remote.ver"), "7");
    EXPECT_EQ(fetch(base + "design/json/tips.json"), "{}");
    EXPECT_EQ(fetch(base + "resource/resource_remote.ver"), "0");
    for (const char* path : {"data/players.db", "design/../data/players.db", "design/%2e%2e/data/players.db"})
        EXPECT_EQ(fetch(base + path), std::nullopt) << path;
}

TEST_F(ServerHosting, WhatCannotBeHadIsNamedInOneLine)
{
    // Uses a data folder of its own, so that the running server's folder is not what stops the
    // start. The option is set last, which lets the dataFolder cases override that folder.
    const auto with = [&](auto ServerOptions::*option, auto value) {
        ServerOptions other = options;
        other.dataFolder = folder.path() + "/other";
        other.*option = value;
        return whyNotStarted(other);
    };
    const std::string base = server->baseUrl();
    EXPECT_THAT(with(&ServerOptions::dataFolder, options.dataFolder), HasSubstr("is in use"));
    EXPECT_THAT(with(&ServerOptions::dataFolder, database()), HasSubstr("cannot use the data folder"));
    EXPECT_THAT(with(&ServerOptions::gamePort, server->gamePort()), HasSubstr("game port"));
    // The port follows the last colon of the base URL, and std::stoi stops at the slash after it.
    EXPECT_THAT(with(&ServerOptions::httpPort, std::stoi(base.substr(base.rfind(':') + 1))), HasSubstr("HTTP port"));
    EXPECT_THAT(with(&ServerOptions::storeFolder, database()), HasSubstr("is not a folder"));

    const std::string assets = folder.path() + "/assets";
    EXPECT_THAT(with(&ServerOptions::assetsFolder, assets), HasSubstr("config.json cannot be read"));
    writeFile(assets + "/json/config.json", R"({"psMax": "many"})");
    EXPECT_THAT(with(&ServerOptions::assetsFolder, assets), HasSubstr("config.json:/psMax must be a whole number"));

    // The broken config.json has to go first, because copy without options fails on a file that
    // already exists.
    std::filesystem::remove_all(assets + "/json");
    std::filesystem::copy(ASSETS_FOLDER "/json", assets + "/json");
    std::filesystem::copy(ASSETS_FOLDER "/server", assets + "/server");
    // The lower count, 1, is within the range, so the message must name the second entry, count/1.
    writeFile(assets + "/server/boxes.jsonc",
              R"({"pools": {}, "normal": [[{"quality": 1, "count": [1, 2000000000]}]]})");
    EXPECT_THAT(with(&ServerOptions::assetsFolder, assets), HasSubstr("count/1 must be a whole number from 1 to 100"));
}

TEST_F(ServerHosting, DamagedOrForeignDatabaseIsReportedAndLeftAlone)
{
    // The server has to be gone before the file is read, so that nothing changes it during the
    // copy or the damage.
    server.reset();
    const std::string sound = readFile(database());
    // The overwritten page keeps the file's length, with bytes 4096 to 4159 replaced. Byte 63 is
    // the lowest byte of the user version in an SQLite header, so the last case raises only the
    // version.
    const std::pair<const char*, std::string> cases[] = {
        {"emptied", ""},
        {"cut short", sound.substr(0, sound.size() / 2)},
        {"not a database", std::string(5000, 'x')},
        {"a page overwritten", std::string(sound).replace(4096, 64, 64, '\xff')},
        {"a later schema", std::string(sound).replace(63, 1, 1, '\x02')},
    };
    for (const auto& [damage, bytes] : cases) {
        writeFile(database(), bytes);
        EXPECT_THAT(whyNotStarted(options), HasSubstr("left as it is")) << damage;
        // Compared as a bool, so that a failure prints the kind of damage and not the whole file.
        EXPECT_TRUE(readFile(database()) == bytes) << damage;
    }
    writeFile(database(), sound);
    restart();
    logIn();
}

TEST_F(ServerHosting, DamagedPlayerIsAnErrorNotAFreshStart)
{
    server.reset();
    // The temporary Database is destroyed at the end of the statement, before the server opens the
    // file again.
    Database(database(), Database::Mode::Existing).run("UPDATE players SET state = json_remove(state, '$.gold')");
    restart();
    const Message reply = connect()->call("user_login", ACCOUNT);
    EXPECT_EQ(reply.command, "er");
    EXPECT_EQ(reply.code, Result::ServerFault);
    // The account still counts as taken, so creating it again cannot replace the damaged player.
    EXPECT_EQ(connect()->call("user_create", ACCOUNT).code, Result::AccountExists);
}

TEST_F(ServerHosting, ProgramKeepsItsFolderToItselfAndStopsCleanly)
{
    server.reset();
    // The constructor returns only after the first line of output, so this program is ready before
    // the second one starts.
    ServerProcess first(options.dataFolder);
    EXPECT_THAT(first.firstLine, testing::MatchesRegex(R"(ready http://127\.0\.0\.1:[0-9]+/)"));
    ServerProcess second(options.dataFolder);
    EXPECT_THAT(second.firstLine, HasSubstr("is in use"));
    EXPECT_NE(second.stop(0), 0);
    // Status 0 shows that the program handled SIGTERM and exited by itself; a death by the signal
    // would not be 0.
    EXPECT_EQ(first.stop(SIGTERM), 0);
}

TEST_F(ServerHosting, KilledProgramComesBackWithEveryAcknowledgedChange)
{
    const Exchange offer = rules.exchanges.at(0);
    constexpr int DIAMONDS = 100'000'000;
    // With gold starting at 0, the gold divided by one purchase's gold is the number of purchases
    // stored. The diamonds have to outlast all three rounds.
    edit({[](Player& p) { p.gold = 0, p.diamonds = DIAMONDS; }});
    int stored = 0;
    for (const int killAfter : {1, 7, 60}) {
        server.reset();
        ServerProcess program(options.dataFolder);
        WireClient buyer(program.gamePort());
        buyer.shakeHands();
        buyer.call("user_login", ACCOUNT);

        int acknowledged = stored;
        {
            // Declared outside the lambda so that it outlives the exception. Its destructor joins
            // at the end of this block, so the program is dead and reaped before restart() needs
            // the folder.
            std::jthread killer;
            const auto buyUntilKilled = [&] {
                // Purchases go on while the signal is on its way. The test for equality starts the
                // killer once, and a refusal would end the loop without the expected exception.
                while (buyer.call("user_diamondToGold", 0).code == Result::Ok) {
                    if (++acknowledged == stored + killAfter)
                        killer = std::jthread([&] { program.stop(SIGKILL); });
                }
            };
            EXPECT_THROW(buyUntilKilled(), ConnectionClosed);
        }

        restart();
        // For example, if 3 purchases are acknowledged before the first kill, 3 or 4 may be
        // stored. The next round counts on from that number.
        stored = player().gold / offer.gold;
        EXPECT_THAT(stored, testing::AnyOf(acknowledged, acknowledged + 1)); // one may have been cut off from its reply
        // Gold and diamonds must tell the same count, so no purchase was stored by half.
        EXPECT_EQ(player().diamonds, DIAMONDS - stored * offer.diamonds);
    }
}

} // namespace
} // namespace pipwall::server
