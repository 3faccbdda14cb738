#pragma once

#include "bake/sound/Score.h"

#include <map>

namespace pipwall::bake {

using Instruments = std::map<std::string, Instrument>;

/// Reads one source (docs/sound.md), adding the instruments that it defines to those that it may use.
/// A fault is a SourceError at `file` and its line.
std::vector<Score> readScores(const std::string& text, const std::string& file, Instruments& instruments);

} // namespace pipwall::bake
