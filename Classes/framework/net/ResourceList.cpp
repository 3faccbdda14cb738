/*
 * Converts a resource list between its JSON form and typed fields. Two reserved keys hold the
 * versions, and every other member describes a file as a pair of tag and size. Parsing is all or
 * nothing, so a caller never gets a partly filled list.
 */
#include "framework/net/ResourceList.h"

#include "framework/core/ZrData.h"

#include <algorithm>
#include <filesystem>

namespace pipwall {
namespace {

constexpr char DESIGN_VERSION_KEY[] = "designVersion";
constexpr char RES_VERSION_KEY[] = "resVersion";

// Names come from the network and become paths: each must be a file below the writable path, other than our own list.
bool isSafeFileName(const std::filesystem::path& name)
{
    // ".." is refused in the name as given, because normalizing would hide it: "a/../b" would
    // become just "b".
    if (name.is_absolute() || std::find(name.begin(), name.end(), "..") != name.end())
        return false;
    // Normalizing exposes other spellings, so "./resource_local.lst" is recognized as our own
    // list. An empty name has no file name and is refused before its first part is read.
    const std::filesystem::path plain = name.lexically_normal();
    return plain.has_filename() && plain != "." && *plain.begin() != LOCAL_LIST_FILE;
}

bool isFileEntry(const ZrData& entry)
{
    return entry.count() == 2 && entry[0].isText() && entry[1].isNumber() && entry[1].asInt() >= 0;
}

} // namespace

std::optional<ResourceList> ResourceList::parse(const std::optional<ZrData>& json)
{
    if (!json || !json->isDict())
        return std::nullopt;
    ResourceList list;
    for (const auto& [name, value] : json->asDict()) {
        const bool isVersion = name == DESIGN_VERSION_KEY || name == RES_VERSION_KEY;
        // A version key with a value that is no number falls through to the refusal; it is not
        // tried as a file.
        if (isVersion && value.isNumber())
            (name == RES_VERSION_KEY ? list.resVersion : list.designVersion) = value.asInt();
        else if (!isVersion && isSafeFileName(name) && isFileEntry(value))
            list.files[name] = {value[0].asText(), value[1].asInt()};
        else
            return std::nullopt;
    }
    return list;
}

std::string ResourceList::toText() const
{
    ZrDict members;
    // An absent version is left out, not written as 0, so that it is still absent when the text is
    // parsed again.
    if (designVersion)
        members[DESIGN_VERSION_KEY] = *designVersion;
    if (resVersion)
        members[RES_VERSION_KEY] = *resVersion;
    for (const auto& [name, file] : files)
        members[name] = ZrArray{file.tag, file.size};
    return zr_json_dump(std::move(members));
}

bool ResourceList::holds(const std::string& name, const File& file) const
{
    const auto own = files.find(name);
    // The tag alone decides; a different size does not count.
    return own != files.end() && own->second.tag == file.tag;
}

} // namespace pipwall
