// Whether the screens keep up: the longest frame on opening each for the first time, and the frames while paging.
#include "Bench.h"
#include "Tour.h"

#include <algorithm>

namespace pipwall::bench {
namespace {

constexpr int PAGING_ROUNDS = 2;

void measure()
{
    const TemporaryFolder home;
    saveVeteran(home.path());
    MeasuredGame game(home.path());
    Tour tour(game);

    report("screen_open_max_ms", std::ranges::max(tour.openEveryScreen()));
    const std::vector<double> paging = game.frameTimesOf([&] {
        for (int round = 0; round < PAGING_ROUNDS; ++round)
            tour.page();
    });
    report("home_frame_p99_ms", percentile(paging, 0.99));
}

const Group SCREENS("screens", measure);

} // namespace
} // namespace pipwall::bench
