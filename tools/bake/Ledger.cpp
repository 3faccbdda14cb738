/*
 * Keeps a JSON record for each job, with its key and the files it wrote, and uses the last bake's
 * records to tell which jobs can be skipped. A record enters the current set through carryOver,
 * when nothing has changed, or through write; close then deletes files known only to the old set
 * and saves the new one. carryOver takes no lock, so its calls must be over before threads start
 * to write.
 */
#include "bake/Ledger.h"

#include "bake/core/Text.h"

#include <algorithm>
#include <utility>

namespace pipwall::bake {
namespace {

namespace fs = std::filesystem;

constexpr int RESOURCE_VERSION = 1;

Json::Value pair(const Json::Value& first, const Json::Value& second)
{
    Json::Value list;
    list.append(first);
    list.append(second);
    return list;
}

/// As the resource lists have it: a tag and a size.
Json::Value listEntry(const std::string& bytes)
{
    return pair(contentHash(bytes), Json::UInt64(bytes.size()));
}

} // namespace

Ledger::Ledger(Path file, Path assets) : _file(std::move(file)), _assets(std::move(assets))
{
    try {
        _previous = parseJson(readFile(_file));
    } catch (const std::runtime_error&) { // with no ledger to go by, everything is made anew
    }
}

bool Ledger::carryOver(const std::string& job, const std::string& key)
{
    // Read as const, because the plain [] of a Json::Value would insert a member for an unknown
    // job. This way it yields null, whose key matches nothing.
    const Json::Value& record = std::as_const(_previous)[job];
    const auto exists = [this](const std::string& name) { return fs::exists(_assets / name); };
    if (record["key"] != key || !std::ranges::all_of(record["files"].getMemberNames(), exists))
        return false;
    _current[job] = record;
    return true;
}

void Ledger::write(const std::string& job, const std::string& key, const std::vector<Output>& outputs)
{
    // Should this bake stop half-way, the old ledger would vouch for files that have changed.
    std::call_once(_voided, [this] { fs::remove(_file); });

    Json::Value record;
    record["key"] = key;
    for (const Output& output : outputs) {
        writeFile(_assets / output.name, output.bytes);
        Json::Value& file = record["files"][output.name];
        file["entry"] = listEntry(output.bytes);
        if (output.texture)
            file["points"] = pair(output.texture->width, output.texture->height);
    }
    // Taken after the files are written, so that threads wait for each other only to store a
    // record.
    const std::lock_guard lock(_mutex);
    _current[job] = std::move(record);
}

void Ledger::close()
{
    Json::Value resources, textures(Json::objectValue);
    for (const Json::Value& record : _current) {
        for (const std::string& name : record["files"].getMemberNames()) {
            resources[name] = record["files"][name]["entry"];
            if (record["files"][name].isMember("points"))
                textures[name] = record["files"][name]["points"];
        }
    }
    // Going by files and not by jobs also catches a job that still exists but no longer makes one
    // of its files.
    for (const Json::Value& record : _previous)
        for (const std::string& name : record["files"].getMemberNames())
            if (!resources.isMember(name))
                fs::remove(_assets / name);

    const std::string textureList = formatJson(textures);
    writeFile(_assets / "textures.json", textureList);
    resources["textures.json"] = listEntry(textureList);
    resources["resVersion"] = RESOURCE_VERSION;
    writeFile(_assets / "resource_client.lst", formatJson(resources));
    // Comes last, so that the new ledger is saved only after the files and lists it stands for.
    writeFile(_file, formatJson(_current));
}

} // namespace pipwall::bake
