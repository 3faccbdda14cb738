// The game, with its embedded server, is killed at random moments and has to start again with nothing lost.
#include "LongRun.h"
#include "RandomPlayer.h"
#include "Routes.h"

#include "Game/data/GameModel.h"
#include "Game/shell/GameLayer.h"
#include "engine/files/Files.h"
#include "framework/core/ZrString.h"
#include "host/desktop/HomeFolder.h"
#include "web_site/WebSite.h"

#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace pipwall {
namespace {

using namespace std::chrono_literals;
using Duration = std::chrono::duration<double>;

// Starts a detached thread that polls the cue every 100 µs, waits out the delay and then sends
// SIGKILL to its own process. That signal cannot be caught, so no destructor runs and no buffer is
// flushed. The call returns at once, and the cue runs beside whatever the process does next.
void killMeAfter(
    Duration delay, std::function<bool()> cue = [] { return true; })
{
    // The captures are copies, because the thread outlives this call.
    std::thread([=] {
        while (!cue())
            std::this_thread::sleep_for(100us);
        std::this_thread::sleep_for(delay);
        kill(getpid(), SIGKILL);
    }).detach();
}

class KillTest : public PlayTest {
protected:
    /// Runs the function in a process of its own, which it must doom with `killMeAfter`.
    void untilKilled(const std::function<void()>& run)
    {
        // Output still buffered here would be copied into the child by the fork and printed twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            // An exception becomes a recorded failure, which ends the loop below. If it escaped,
            // the child would unwind into the rest of the test as a second copy of the runner.
            EXPECT_NO_THROW(run());
            // When the function returns before the kill, the game is kept running until the signal
            // strikes.
            while (!HasFailure())
                game().step();
            std::fflush(nullptr);
            // Leaves without the exit handlers and static destructors inherited from the parent,
            // hence the flush by hand.
            _exit(EXIT_FAILURE);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Failures recorded in the child stay in its memory, so its status is all that the parent
        // learns. An ordinary exit or another signal, such as that of a crash, ends the test here.
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
            throw std::runtime_error("the run failed before it was killed");
    }

    /// Draw outside the runs, or each of them draws the same.
    int upTo(int most) { return std::uniform_int_distribution(1, most)(_random); }
    // The factor lies between 0 and 1, so the result runs from nothing to just under the most.
    Duration upTo(Duration most) { return most * std::uniform_real_distribution()(_random); }

private:
    // Default-seeded, so a test draws the same numbers each time it is executed; only the
    // machine's timing differs.
    std::mt19937 _random;
};

TEST_F(KillTest, DuringTheVeryFirstStart)
{
    // A first guess, replaced after each round by the time that a whole start took, so that the
    // delays suit the machine.
    Duration timeToStart = 100ms;
    for (int kill = 0; kill < shortOrLong(3, 20); ++kill) {
        std::filesystem::remove_all(options.home);
        // Two nested draws average a quarter of the range: of 100 ms, halves drawn twice give 50
        // ms and then 25 ms.
        const Duration delay = upTo(upTo(timeToStart)); // rather early, when the files are made
        untilKilled([&] {
            // Armed before the launch, so that the delay runs during the start itself.
            killMeAfter(delay);
            launch();
        });
        const auto start = std::chrono::steady_clock::now();
        inEarlierRun([this] { play(); });
        timeToStart = std::chrono::steady_clock::now() - start;
    }
}

/// What the server has told the game that the player owns. No move in the game leads back to an earlier one of these.
struct Belongings {
    int growth = 0; ///< a sum of what never falls
    std::string all;

    // Reads the model of the running game. The text must stay free of spaces, since the journal
    // reads it back as one word: 500 gold, 20 diamonds, 12 of item 303001 and piece 7 give
    // "500,20,12x303001#7". It follows the order of the model's lists, so the same things in
    // another order count as a different state.
    static Belongings current()
    {
        const GameModel* model = GameModel::shared();
        Belongings now{model->masterLevelSum + model->getNormalMapProgress(),
                       ZrFormat("%d,%d", model->getCurGold(), model->getCurDiamond())};
        for (const int element : ELEMENTS)
            now.growth += model->getDiceLevel(element);
        for (const JsonView achievement : model->achieves)
            now.growth += achievement["archiveToReward"].asInt();
        // Items with a count of zero are left out, so that one used up reads the same as one never
        // owned.
        for (const JsonView item : model->items) {
            if (const int count = item["itemCount"].asInt(); count > 0)
                now.all += ZrFormat(",%dx%d", count, item["itemIndex"].asInt());
        }
        for (const JsonView slot : model->equips) {
            for (const int piece : slot.ids())
                now.all += '#' + std::to_string(piece);
        }
        return now;
    }

    bool operator==(const Belongings&) const = default;
};

/// A file with every state that the game has shown, which outlives the runs.
class Journal {
public:
    // Appending keeps what earlier, killed processes wrote; their entries are then read back in
    // order.
    explicit Journal(const std::string& path) : _file(path, std::ios::app)
    {
        std::ifstream earlier(path);
        for (Belongings entry; earlier >> entry.growth >> entry.all;)
            _entries.push_back(entry);
    }

    /// False if that is no news.
    bool note(const Belongings& now)
    {
        // Compared with the latest entry only.
        if (!_entries.empty() && _entries.back() == now)
            return false;
        _entries.push_back(now);
        // The flush hands the line to the operating system, where it survives the death of the
        // process.
        _file << now.growth << ' ' << now.all << std::endl;
        return true;
    }

    /// The save may be ahead of the last entry, by a request whose reply never came.
    void expectNothingLost(const Belongings& saved) const
    {
        // A save equal to the last entry is as expected. Otherwise it must be a state not seen
        // before, with no less growth. After the entries "12 500,20" and "12 400,20", a save of
        // "12 500,20" has enough growth but matches an older entry, so the spending was lost and
        // the check fails.
        if (_entries.empty() || saved == _entries.back())
            return;
        EXPECT_GE(saved.growth, _entries.back().growth);
        EXPECT_EQ(std::ranges::count(_entries, saved), 0) << "the save has fallen back to " << saved.all;
    }

    std::size_t size() const { return _entries.size(); }

private:
    std::ofstream _file;
    std::vector<Belongings> _entries;
};

// Each killed process plays on from the save that the one before it left, and begins by comparing
// that save with the journal.
TEST_F(KillTest, DuringPlay)
{
    const std::string journalFile = options.home + "/journal";
    const auto logIn = [&] {
        launch();
        if (!game().stepUntil([] { return GameLayer::existingInstance() && GameLayer::instance()->get_userId(); }))
            throw std::runtime_error("never logged in");
        Journal journal(journalFile);
        // Has to come before the note: once noted, the saved state would be the last entry and
        // would match itself.
        journal.expectNothingLost(Belongings::current());
        journal.note(Belongings::current());
        return journal;
    };

    const int kills = shortOrLong(5, 100);
    preparePlayer({wellEquipped()});
    for (int kill = 0; kill < kills; ++kill) {
        const int changes = upTo(3);
        const Duration delay = upTo(kill % 2 ? 2ms : 300ms); // on the heels of a reply, or anywhere
        untilKilled([&] {
            Journal journal = logIn();
            // The number of the kill is the seed, so that each run plays differently.
            RandomPlayer player(game(), kill);
            for (int changesLeft = changes; !HasFailure();) {
                player.act();
                // A state counts only while a user is logged in and only if it is news. With two
                // changes to go, the second brings the count to 0 and arms the kill; later ones
                // take it below 0, so it is armed once while play continues.
                if (GameLayer::instance()->get_userId() && journal.note(Belongings::current()) && --changesLeft == 0)
                    killMeAfter(delay);
            }
        });
    }
    // This login, in the test's own process, checks what the last kill left behind.
    std::cout << kills << " kills, " << logIn().size() << " acknowledged states\n";
    reachHome();
}

/// Each version of the store changes every file of both channels.
class DownloadKillTest : public KillTest {
protected:
    static constexpr int FILES = 16;
    static constexpr std::size_t FILE_SIZE = 300'000;

    static std::string nameOf(int file) { return ZrFormat("extra/%02d.bin", file); }
    // One character repeated throughout, a different one for each version, so that a shortened
    // file or a mixture of two versions equals neither.
    static std::string contentOf(int version) { return std::string(FILE_SIZE, static_cast<char>(version)); }

    std::string stored(int file) const
    {
        // A file that is not there reads as empty.
        return readFile(HomeFolder(options.home).downloadsFolder() + '/' + nameOf(file)).value_or("");
    }

    void launchWithStore(int version)
    {
        // Held in a member, because the site has to go on serving after this function returns. It
        // is filled and set as the endpoint before the launch.
        WebSite& site = _site.emplace();
        std::map<std::string, Json::Value> lists;
        for (int file = 0; file < FILES; ++file) {
            // Files 0 to 7 go to the first channel and 8 to 15 to the second.
            const std::string channel = file < FILES / 2 ? "design/" : "resource/";
            lists[channel][nameOf(file)] = jsonList(std::to_string(version), static_cast<int>(FILE_SIZE));
            site.serve(channel + nameOf(file), contentOf(version));
        }
        for (const auto& [channel, list] : lists) {
            site.serve(channel + "resource_remote.ver", std::to_string(1000 + version));
            site.serve(channel + "resource_remote.lst", list.toStyledString());
        }
        useEndpoint("resourceStore", site.url());
        launch();
    }

private:
    std::optional<WebSite> _site;
};

TEST_F(DownloadKillTest, NoFileIsHalfWrittenAndTheNextStartFinishesTheUpdate)
{
    const int kills = shortOrLong(3, 100);
    int unfinished = 0;
    for (int version = 1; version <= kills; ++version) {
        const std::string content = contentOf(version);
        // The file, 0 to 15, whose arrival starts the delay, so that kills are spread over the
        // whole download.
        const int cue = upTo(FILES) - 1;
        const Duration delay = upTo(20ms);
        untilKilled([&] {
            launchWithStore(version);
            killMeAfter(delay, [&] { return stored(cue) == content; });
        });
        // The run that followed the previous kill completed the previous version, so each file
        // must hold that or the new one in full. Before version 1 there was none, which `stored`
        // returns as empty.
        const std::string before = version > 1 ? contentOf(version - 1) : "";
        for (int file = 0; file < FILES; ++file)
            EXPECT_TRUE(stored(file) == content || stored(file) == before) << nameOf(file);
        // Only for the summary, which shows how many kills really interrupted the update.
        unfinished += stored(FILES - 1) != content;

        // Offers the same version again, and now every file must reach the game with the new
        // content.
        inEarlierRun([&] {
            launchWithStore(version);
            reachHome();
            for (int file = 0; file < FILES; ++file)
                EXPECT_TRUE(Files::shared().read(nameOf(file)) == content) << nameOf(file);
        });
    }
    std::cout << kills << " kills, " << unfinished << " of them before the last file\n";
}

} // namespace
} // namespace pipwall
