#pragma once

#include <string>

namespace pipwall {

class GameDriver;

/// Runs one line of the driver's language and answers with one line of JSON, without its line feed.
std::string runCommand(GameDriver& game, const std::string& line);

} // namespace pipwall
