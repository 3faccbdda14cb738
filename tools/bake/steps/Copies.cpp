/*
 * Plans the files that ship byte for byte. The contents are read while planning, and each job
 * carries its own copy, so running it only checks the syntax and hands the bytes on. planFonts
 * ships the text font through copyJob too.
 */
#include "bake/steps/Steps.h"

#include "bake/core/Text.h"
#include "bake/tables/Tables.h"

#include <json/value.h>
#include <pugixml.hpp>

namespace pipwall::bake {
namespace {

constexpr std::pair<const char*, const char*> COPIED_FOLDERS[] = {
    {"server", "server"}, {"shaders", "Shaders"}, {"particles", "effect"}};

// Goes by the extension of the shipped name; other kinds of file pass unchecked. A fault throws,
// so the job yields no output.
void checkSyntax(const Path& name, const std::string& bytes)
{
    if (name.extension() == ".json")
        parseJson(bytes);
    if (name.extension() == ".plist")
        if (const auto result = pugi::xml_document().load_string(bytes.c_str()); !result)
            throw std::runtime_error(result.description());
}

} // namespace

Job copyJob(const std::string& name, const Path& source, const std::string& bytes)
{
    return {.name = name, .place = source, .inputs = contentHash(bytes), .run = [name, bytes](const auto&) {
                checkSyntax(name, bytes);
                return std::vector<Output>{{name, bytes}};
            }};
}

void planTables(const Path& content, Jobs& jobs)
{
    if (!std::filesystem::exists(content / "tables"))
        return;
    for (const BakedTable& table : bakeTables(content / "tables"))
        jobs.push_back(copyJob(table.name, content / "tables", table.text));
}

void planCopies(const Path& content, Jobs& jobs)
{
    // Subfolders are kept: particles/fire/a.plist ships as effect/fire/a.plist.
    for (const auto& [from, to] : COPIED_FOLDERS)
        for (const Path& file : listFiles(content / from))
            jobs.push_back(copyJob(to / file.lexically_relative(content / from), file, readFile(file)));
    jobs.push_back(copyJob("settings.json", content / "settings.json", readFile(content / "settings.json")));
}

} // namespace pipwall::bake
