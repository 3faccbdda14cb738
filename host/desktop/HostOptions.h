#pragma once

#include "engine/render/Image.h"

#include <optional>
#include <string>

namespace pipwall {

struct HostOptions {
    /// Where settings, preferences, saves and downloads are kept.
    std::string home{};
    /// The HTTP base of a server. Empty: the one that the settings name, or else the embedded one.
    std::string server{};
    /// Of the window. Nothing: the host's choice.
    std::optional<PixelSize> size{};
    /// Makes the game's and the embedded server's draws repeatable.
    std::optional<std::uint32_t> seed{};
    /// False leaves every frame undrawn but those of screenshots.
    bool draw = false;
};

enum class HostProgram { Game, Driver };

/// Reads the command line and runs the program with it. Returns the exit code; a bad option, or an exception from
/// the program, is one line on stderr.
int runHostProgram(HostProgram program, int argc, char** argv, void (*run)(const HostOptions&));

} // namespace pipwall
