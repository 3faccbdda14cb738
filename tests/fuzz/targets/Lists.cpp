/*
 * Parses the input both as a resource list and as a server list, so either seed also tries the
 * other reader. A resource list that parses must keep its file names below the writable path and
 * survive saving and reading. For the server list it is enough that the parser returns.
 */
#include "Target.h"
#include "framework/core/ZrData.h"
#include "framework/net/ResourceList.h"
#include "framework/net/ServerList.h"

#include <filesystem>

namespace pipwall::fuzz {
namespace {

constexpr char RESOURCE_LIST[] = R"({"resVersion": 3, "designVersion": 1, "100001.json": ["3eac72932f02cf67", 20392],
    "json/tips.json": ["a2e1015b84bcb7a5", 5113], "./TP//common.plist": ["69cb12311065d708", 0]})";
constexpr char SERVER_LIST[] = R"([
    {"id": "1", "no": 1, "name": "本地", "status": "normal", "message": "", "host": "127.0.0.1", "port": 4000},
    {"id": "2", "no": 2, "name": "b", "status": "maintain", "message": "维护中", "host": "localhost", "port": 4001},
    {"id": "3", "no": 3, "name": "c", "status": "hidden", "message": "", "host": "localhost", "port": 4002}])";

void checkResourceList(const ResourceList& list)
{
    for (const auto& [name, file] : list.files) {
        // This works on the text alone, without the disk. The name ../x gives /x, and an absolute
        // name replaces /home, so both fail the prefix check. The name a/.. gives /home/, which
        // fails the check for a final slash.
        const std::string path = (std::filesystem::path("/home") / name).lexically_normal();
        expect(path.starts_with("/home/") && !path.ends_with('/'), "a listed file lies below the writable path");
        expect(path != std::string("/home/") + LOCAL_LIST_FILE, "no listed file is the local list");
    }
    const auto saved = ResourceList::parse(zr_json_load(list.toText()));
    expect(saved && saved->toText() == list.toText(), "a list reads back as it was saved");
}

/// The resource lists and the server list.
class Lists final : public Target {
public:
    // The names stay empty, as run looks at the bytes alone.
    std::vector<Input> seeds() override { return {{"", RESOURCE_LIST}, {"", SERVER_LIST}}; }

    void run(const Input& input) override
    {
        if (const auto list = ResourceList::parse(zr_json_load(input.bytes)))
            checkResourceList(*list);
        parseServerList(input.bytes);
    }
};

} // namespace

std::unique_ptr<Target> makeListsTarget()
{
    return std::make_unique<Lists>();
}

} // namespace pipwall::fuzz
