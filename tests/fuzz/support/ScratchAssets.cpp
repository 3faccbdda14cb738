/*
 * Keeps a scratch copy of the tables, in which one asset at a time is replaced by a fuzz input.
 * Construction copies the tables, puts the folder on the search path and then loads the settings
 * and, from them, the texture key. Each substitution first undoes the one before, so at most one
 * file holds an input.
 */
#include "support/ScratchAssets.h"

#include "Game/shell/Settings.h"
#include "engine/files/Files.h"
#include "engine/files/JsonObject.h"
#include "engine/render/TextureCache.h"

#include <json/writer.h>

#include <algorithm>
#include <fstream>
#include <set>

namespace pipwall::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr char MEMORY_FOLDER[] = "/dev/shm";

// Whole, the wave tables would take most of a run's time. Each map keeps one wave, with each of its monsters once.
std::string shortenWaves(const std::string& table)
{
    Json::Value maps = parseJsonObject(table);
    for (Json::Value& waves : maps) {
        Json::Value shortened;
        // Groups with the same id are one monster, and the first is kept. Waves with the ids 1, 2
        // and 1, 3 become a single wave with 1, 2, 3.
        std::set<Json::Value> monsters;
        for (const Json::Value& wave : waves) {
            for (const Json::Value& group : wave) {
                if (monsters.insert(group["id"]).second)
                    shortened[0].append(group);
            }
        }
        waves = shortened;
    }
    return Json::FastWriter().write(maps);
}

} // namespace

server::TempFolder makeScratchFolder()
{
    return server::TempFolder(fs::is_directory(MEMORY_FOLDER) ? MEMORY_FOLDER : fs::temp_directory_path());
}

ScratchAssets::ScratchAssets()
{
    for (const auto& tables : {inputs("json/", ".json"), inputs("server/", ".jsonc")}) {
        for (const auto& [name, text] : tables)
            write({name, name.starts_with("json/mapWave") ? shortenWaves(text) : text});
    }
    Files::shared().setSearchPaths({path()});
    Settings::shared().mergeFile(Files::shared().fullPath(SHIPPED_SETTINGS_FILE));
    TextureCache::shared().setTextureKey(Settings::shared().textureKey);
}

std::vector<Input> ScratchAssets::inputs(const std::string& folder, const std::string& extension) const
{
    std::vector<Input> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(Files::shared().packagePath() + folder)) {
        const fs::path& file = entry.path();
        const std::string name = folder + file.filename().string();
        if (file.extension() == extension)
            found.push_back({name, Files::shared().read(name).value()});
    }
    // Directories are listed in no fixed order, and the same --seed can give the same inputs only
    // if the files keep theirs.
    std::ranges::sort(found, {}, &Input::name);
    return found;
}

void ScratchAssets::substitute(const Input& input)
{
    // Without this, two inputs in a row for one file would save the first input as the original.
    // The name is empty before the first substitution.
    if (!_replaced.name.empty())
        write(_replaced);
    _replaced = {input.name, Files::shared().read(input.name).value()};
    write(input);
}

void ScratchAssets::write(const Input& file) const
{
    const fs::path place = fs::path(path()) / file.name;
    fs::create_directories(place.parent_path());
    std::ofstream(place) << file.bytes;
    // A name looked up earlier may still lead to the package's file, so the remembered paths are
    // dropped.
    Files::shared().forgetFullPaths();
}

} // namespace pipwall::fuzz
