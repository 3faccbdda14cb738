// A home folder that cannot be written stops the launch with one clear line, and loses nothing.
#include "play_support/PlayTest.h"

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>

#include <csignal>
#include <filesystem>

namespace pipwall {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// Root could otherwise write anywhere. It cannot be undone.
void obeyPermissions()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3] = {};
    ASSERT_EQ(syscall(SYS_capget, &header, sets), 0);
    // The effective set must stay within the permitted one, so both lose the bit. Once it is gone
    // from the permitted set, the thread cannot raise it again.
    sets[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    sets[0].permitted &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    ASSERT_EQ(syscall(SYS_capset, &header, sets), 0);
}

/// While it lives no file takes another byte, as on a full disk.
class FullDisk {
public:
    FullDisk()
    {
        // The signal for an oversized file would end the process by default. With it ignored, the
        // write fails with an error that the game can report.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        // Lowers just the soft limit, since a process without privileges could not raise the hard
        // one again.
        const rlimit none{0, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

class HomeFolderTest : public PlayTest {
protected:
    std::string launchError()
    {
        try {
            launch();
            // An empty text stands for a launch that worked, and namesInOneLine rejects it.
            return "";
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }

    auto namesInOneLine(const std::string& path)
    {
        return AllOf(HasSubstr("cannot"), HasSubstr(path), Not(HasSubstr("\n")));
    }
};

TEST_F(HomeFolderTest, WhicheverPartIsReadOnlyIsNamed)
{
    preparePlayer({server::pastTutorial(), server::rich()});
    for (const char* part : {"", "/downloads", "/saves", "/saves/players.db"}) {
        const std::string path = options.home + part;
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::remove);
        // obeyPermissions lasts for the rest of the process, so it stays in a run of its own.
        inEarlierRun([&] {
            obeyPermissions();
            EXPECT_THAT(launchError(), namesInOneLine(path));
        });
        // Given back before the next turn, so that each part is tested alone.
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    }
    play();
    EXPECT_EQ(user("user_gold"), 1'000'000);
}

TEST_F(HomeFolderTest, AFullDiskStopsANewPlayerAndAReturningOne)
{
    const auto expectRefusal = [this] {
        // The temporary lives to the end of the full expression, so the disk is full during the
        // launch and has room again before the check.
        const std::string error = (FullDisk(), launchError());
        EXPECT_THAT(error, namesInOneLine(options.home));
    };
    inEarlierRun(expectRefusal);
    preparePlayer({server::pastTutorial(), server::rich()});
    inEarlierRun(expectRefusal);
    play();
    EXPECT_EQ(user("user_gold"), 1'000'000);
}

TEST_F(HomeFolderTest, ADiskThatFillsUpDuringPlayRefusesTheChangeAndRecovers)
{
    play({server::pastTutorial(), server::rich()});
    tap("zhujiemian_fashianniu.png");
    wait(0.5f);
    const int gold = user("user_gold");
    {
        // Covers just the first tap, so that the second try can be stored.
        const FullDisk full;
        tap("mofa_jinbishengjianniu.png");
    }
    EXPECT_TRUE(seesText(tipText(Tip::ServerError, 105)));
    EXPECT_EQ(user("user_gold"), gold);

    tap("alertSure.png");
    tap("mofa_jinbishengjianniu.png");
    const int goldLeft = user("user_gold");
    EXPECT_LT(goldLeft, gold);
    logInAgain();
    EXPECT_EQ(user("user_gold"), goldLeft);
}

} // namespace
} // namespace pipwall
