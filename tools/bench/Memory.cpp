// What a long session keeps in memory: every screen, then battle after battle on all the maps.
#include "Bench.h"
#include "Tour.h"

#include <fstream>
#include <stdexcept>

namespace pipwall::bench {
namespace {

constexpr int MAP_COUNT = 10;
constexpr int EARLY_BATTLE = 5;
constexpr int LAST_BATTLE = 30;

/// One of the kernel's figures for this process, which includes the embedded server and the software renderer.
double megabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kibibytes = 0; word == field + ':' && status >> kibibytes)
            return kibibytes * 1024 / 1e6;
    }
    throw std::runtime_error("the kernel does not report " + field);
}

void measure()
{
    const TemporaryFolder home;
    saveVeteran(home.path());
    MeasuredGame game(home.path());
    Tour tour(game);
    tour.openEveryScreen();

    double early = 0;
    for (int battle = 1; battle <= LAST_BATTLE; ++battle) {
        tour.fight(battle % MAP_COUNT);
        if (battle == EARLY_BATTLE)
            early = megabytes("VmRSS");
    }
    report("peak_rss_mb", megabytes("VmHWM"));
    report("rss_growth_percent", (megabytes("VmRSS") / early - 1) * 100);
}

const Group MEMORY("memory", measure);

} // namespace
} // namespace pipwall::bench
