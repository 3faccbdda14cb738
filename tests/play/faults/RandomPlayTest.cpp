// Whatever a player does, the game neither crashes nor complains, and never leaves him without a way on.
#include "LongRun.h"
#include "RandomPlayer.h"
#include "WayOn.h"
#include "play_support/PlayTest.h"

namespace pipwall {
namespace {

// The short run of 1000 actions is checked twice, the long one of 10,000 twenty times.
constexpr int ACTIONS_BETWEEN_CHECKS = 500;

class RandomPlayTest : public PlayTest, public testing::WithParamInterface<unsigned> {
protected:
    RandomPlayTest()
    {
        // One parameter seeds both the game and the player, so that a failing case can be repeated
        // by its number.
        options.seed = GetParam();
        entryPopups = true;
    }

    /// Returns the number of different screens that he has seen.
    std::size_t playAtRandom()
    {
        RandomPlayer player(game(), GetParam());
        const int actions = shortOrLong(1000, 10'000);
        // Counting from 1 puts the first check after 500 actions and the last one after the final
        // action.
        for (int action = 1; action <= actions; ++action) {
            player.act();
            if (action % ACTIONS_BETWEEN_CHECKS == 0)
                findWayOn(game());
        }
        std::cout << actions << " actions in " << game().framesRun() << " frames:";
        for (const auto& [screen, count] : player.visits())
            std::cout << ' ' << screen << '=' << count;
        std::cout << '\n';
        return player.visits().size();
    }
};

using NewPlayer = RandomPlayTest;
using AdvancedPlayer = RandomPlayTest;

TEST_P(NewPlayer, AlwaysHasAWayOn)
{
    launch();
    EXPECT_GE(playAtRandom(), 6u);
}

TEST_P(AdvancedPlayer, AlwaysHasAWayOn)
{
    // Multiplying by 7 spreads neighbouring seeds: 11 gives 77 % 30 = 17 maps and so level 18, 12
    // gives 24 maps, and 13 gives 1.
    const int mapsCleared = static_cast<int>(GetParam() * 7 % 30);
    const server::Reward gear{.items = {{303001, 12}}, .equips = {701001, 701001, 701001, 702003, 703005, 704006}};
    preparePlayer({server::withMapsCleared(mapsCleared), server::pastTutorial(), server::withLevels(1 + mapsCleared),
                   server::rich(), server::given(gear), server::withMail("gift", gear)});
    launch();
    EXPECT_GE(playAtRandom(), 15u);
}

// The end of the range is excluded: seed 1 alone as a rule, 1 to 10 in a long run. The suite below
// takes 11, or 11 to 20, so the two share no seed.
INSTANTIATE_TEST_SUITE_P(RandomPlay, NewPlayer, testing::Range(1u, shortOrLong(2u, 11u)),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(RandomPlay, AdvancedPlayer, testing::Range(11u, shortOrLong(12u, 21u)),
                         testing::PrintToStringParamName());

} // namespace
} // namespace pipwall
