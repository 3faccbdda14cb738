#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pipwall::bake {

using Path = std::filesystem::path;

/// Throws when the file cannot be read.
std::string readFile(const Path& file);

/// Makes the folder if need be and replaces the file atomically, so that a running game never reads half of it.
void writeFile(const Path& file, std::string_view bytes);

/// Every file at or below `path`, sorted; none when there is no such path.
std::vector<Path> listFiles(const Path& path);

} // namespace pipwall::bake
