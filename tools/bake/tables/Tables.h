#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pipwall::bake {

struct BakedTable {
    std::string name; ///< Its path in the assets folder, such as "json/map.json".
    std::string text;
};

/// Makes all the game's rule tables from the sources in a folder.
/// Throws std::runtime_error with the file's name and the reason when a source is bad.
std::vector<BakedTable> bakeTables(const std::filesystem::path& sourceFolder);

} // namespace pipwall::bake
