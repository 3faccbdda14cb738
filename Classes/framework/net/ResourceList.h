#pragma once

#include <map>
#include <optional>
#include <string>

namespace pipwall {

class ZrData;

inline constexpr char CLIENT_LIST_FILE[] = "resource_client.lst";
inline constexpr char LOCAL_LIST_FILE[] = "resource_local.lst";
inline constexpr char REMOTE_LIST_FILE[] = "resource_remote.lst";
inline constexpr char REMOTE_VERSION_FILE[] = "resource_remote.ver";

/// The content of a ".lst" file: `{"resVersion": 3, "json/tips.json": ["tag", 1024], ...}`.
struct ResourceList {
    struct File {
        std::string tag; ///< equal for equal content
        int size = 0;
    };

    std::optional<int> designVersion;
    std::optional<int> resVersion;
    /// By path, relative to the writable path.
    std::map<std::string, File> files;

    /// Nothing when any member is malformed, or names a file that an update must not write.
    static std::optional<ResourceList> parse(const std::optional<ZrData>& json);
    std::string toText() const;

    /// Whether this list has the file with the same content.
    bool holds(const std::string& name, const File& file) const;
};

} // namespace pipwall
