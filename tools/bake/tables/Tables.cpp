/*
 * Reads the table sources of a folder and writes each finished table as JSON text. `makeTables`
 * collects them in one set, copying the plain sources and expanding the rest, and `bakeTables`
 * then serialises the set in order of name. The campaign must come last, since its expansion reads
 * tables made before it. One bad source stops the whole bake with an exception, so no partial
 * result is returned.
 */
#include "Tables.h"

#include "Campaign.h"
#include "Families.h"

#include <json/reader.h>
#include <json/writer.h>

#include <fstream>
#include <stdexcept>

namespace pipwall::bake {
namespace {

using namespace tables;

/// The tables whose sources already have the form that the game reads.
constexpr const char* PLAIN_TABLES[] = {"achievement", "battleBuff", "config", "item", "magician", "monster",
                                        "photo",       "randName",   "talent", "tips", "tutorial"};

Json::Value parse(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    // The message names no file, because `withSource` puts the path in front.
    if (!stream)
        throw std::runtime_error("cannot be read");

    Json::CharReaderBuilder reader;
    Json::CharReaderBuilder::strictMode(&reader.settings_); // among other things, refuses a key given twice
    // Strict mode forbids comments, so this must come after it. They are not collected, or they
    // would stick to the values and be written out with the tables.
    reader["allowComments"] = true;
    reader["collectComments"] = false;
    Json::Value source;
    std::string errors;
    if (!Json::parseFromStream(reader, stream, &source, &errors))
        throw std::runtime_error(errors);
    return source;
}

/// Hands a source to `use`, and blames its file for whatever goes wrong.
void withSource(const std::filesystem::path& folder, const std::string& name, const auto& use)
{
    const std::filesystem::path file = folder / (name + ".jsonc");
    try {
        // The parsed source is a temporary that lives only until `use` returns, so `use` has to
        // copy what it keeps. Errors from the expansion are caught here as well as those from
        // parsing.
        use(parse(file));
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

TableSet makeTables(const std::filesystem::path& folder)
{
    using Source = const Json::Value&;
    TableSet made;
    for (const char* name : PLAIN_TABLES)
        withSource(folder, name, [&](Source source) { made[name] = source; });
    withSource(folder, "dice", [&](Source source) { made["dice"] = expandDice(source); });
    withSource(folder, "equipment", [&](Source source) { made["equipment"] = expandEquipment(source); });
    withSource(folder, "monsterSkill", [&](Source source) { made["monsterSkill"] = expandSkills(source); });
    withSource(folder, "levels", [&](Source source) {
        made["magicianExp"] = expandLevelCosts(source, "mage");
        made["diceExp"] = expandLevelCosts(source, "dice");
    });
    // `merge` leaves an existing table in place if the campaign yields one of the same name.
    withSource(folder, "campaign", [&](Source source) { made.merge(expandCampaign(source, made)); });
    return made;
}

} // namespace

std::vector<BakedTable> bakeTables(const std::filesystem::path& sourceFolder)
{
    Json::StreamWriterBuilder writer;
    // An empty indentation puts the whole table on one line.
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    writer["precision"] = 15; // writes 0.1 as it was typed

    std::vector<BakedTable> baked;
    for (const auto& [name, table] : makeTables(sourceFolder))
        baked.push_back({"json/" + name + ".json", Json::writeString(writer, table) + '\n'});
    return baked;
}

} // namespace pipwall::bake
