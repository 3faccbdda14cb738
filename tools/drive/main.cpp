/*
 * Drives one game by commands read line by line from standard input.
 */
#include "tools/drive/Commands.h"
#include "tools/drive/GameDriver.h"

#include <iostream>

namespace pipwall {
namespace {

void drive(const HostOptions& options)
{
    GameDriver game(options);
    // endl flushes each reply, so a piped caller can await it before sending more.
    for (std::string line; std::getline(std::cin, line);)
        std::cout << runCommand(game, line) << std::endl;
}

} // namespace
} // namespace pipwall

int main(int argc, char** argv)
{
    return pipwall::runHostProgram(pipwall::HostProgram::Driver, argc, argv, pipwall::drive);
}
