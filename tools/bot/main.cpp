/*
 * Reads the command line, plays the stages in order and prints a table row for each as it ends.
 * Options are parsed and checked before the game is launched, so bad usage starts nothing.
 * Failures while playing travel up as exceptions: run() saves the last screen if asked to and
 * passes them on, and main() logs them and returns a failure code.
 */
#include "Game/data/GameEnums.h"
#include "engine/core/Log.h"
#include "framework/core/ZrString.h"
#include "tools/bot/Campaign.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace pipwall {
namespace {

constexpr int EXIT_BAD_USAGE = 2;

struct Options {
    std::uint32_t seed = 1;
    int stages = Stage::COUNT;
    std::vector<std::string> neglected;
    std::string home;
    std::string lastScreen;
};

// Must stand in the order of ELEMENTS, since a name's index picks the element: "water" is at 2 and
// gives ELEMENTS[2]. The same list checks the option.
const std::vector<std::string> ELEMENT_NAMES{"fire", "thunder", "water", "wind", "earth"};

// Expects known names only, as any other would give an index past the end. The check on --neglect
// keeps those out.
std::vector<int> elementsNamed(const std::vector<std::string>& names)
{
    std::vector<int> elements;
    for (const std::string& name : names)
        elements.push_back(ELEMENTS[std::ranges::find(ELEMENT_NAMES, name) - ELEMENT_NAMES.begin()]);
    return elements;
}

std::string lengthOf(const BattlePlayer::Outcome& battle)
{
    // 125 seconds give "2:05".
    return ZrFormat("%d:%02d", battle.seconds / 60, battle.seconds % 60);
}

void printRow(const StageRecord& record)
{
    std::string notes;
    for (const BattlePlayer::Outcome& battle : record.battles) {
        if (!battle.won)
            notes += ZrFormat("  lost in wave %d (%s)", battle.wave, lengthOf(battle).c_str());
    }
    if (record.goldBattle)
        notes += ZrFormat("  then a gold battle paid %d", record.goldBattle->gold);
    // The last battle counts as the win, so the list must not be empty. Those lost before it
    // appear in the notes.
    const BattlePlayer::Outcome& win = record.battles.back();
    std::printf("%-12s %8zu %6d %6d %6s %6d%s\n", record.stage.name().c_str(), record.battles.size(), record.sweeps,
                record.power, lengthOf(win).c_str(), win.gold, notes.c_str());
    // Shows the row at once, also when the output goes to a file or a pipe.
    std::fflush(stdout);
}

void playStages(GameDriver& game, const Options& options)
{
    Campaign campaign(game, elementsNamed(options.neglected));
    std::printf("stage        attempts sweeps  power length   gold\n");
    std::size_t battles = 0;
    int sweeps = 0;
    for (int stage = 0; stage < options.stages; ++stage) {
        const StageRecord record = campaign.playNextStage();
        printRow(record);
        battles += record.battles.size();
        sweeps += record.sweeps;
    }
    std::printf("%-12s %8zu %6d\n", "in all", battles, sweeps);
}

void run(const Options& options)
{
    // Made outside the try block, so that the game still stands when the handler takes the
    // screenshot.
    GameDriver game({.home = options.home, .seed = options.seed});
    try {
        playStages(game, options);
    } catch (const std::exception&) {
        if (!options.lastScreen.empty())
            game.saveScreenshot(options.lastScreen);
        throw;
    }
}

void declareOptions(CLI::App& app, Options& options)
{
    app.add_option("--seed", options.seed, "Of every random draw (default: 1)")->type_name("N");
    app.add_option("--stages", options.stages, "Stops after so many (default: all)")
        ->check(CLI::Range(1, Stage::COUNT));
    app.add_option("--neglect", options.neglected, "Spends nothing on these elements")
        ->check(CLI::IsMember(ELEMENT_NAMES));
    app.add_option("--home", options.home, "A new folder that keeps the player, to go on with in the game")
        ->type_name("DIR")
        ->check(CLI::NonexistentPath);
    app.add_option("--shot", options.lastScreen, "Saves the screen as a PNG if the bot cannot get on")
        ->type_name("FILE");
}

} // namespace
} // namespace pipwall

int main(int argc, char** argv)
{
    CLI::App app("A bot plays Pipwall by touches, from a new player's first tap to the last nightmare map, and prints "
                 "what each stage took.");
    pipwall::Options options;
    pipwall::declareOptions(app, options);
    try {
        app.parse(argc, argv);
        pipwall::run(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // A request for help also arrives as an exception. Its type derives from ParseError, so it
        // has to be caught first.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        pipwall::logLine(error.what());
        return pipwall::EXIT_BAD_USAGE;
    } catch (const std::exception& error) {
        pipwall::logLine(error.what());
        return EXIT_FAILURE;
    }
}
