#pragma once

#include <string>

namespace pipwall::server {

/// The exclusive use of a data folder. The kernel holds the claim, so even a killed server leaves none behind.
class DataFolder {
public:
    /// Makes the folder when it is missing. Throws StoreError when it cannot be used or is in use.
    explicit DataFolder(const std::string& path);
    ~DataFolder();

    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    std::string pathOf(const std::string& file) const { return _path + "/" + file; }

    /// Renames a file of the folder, durably.
    void rename(const std::string& from, const std::string& to) const;

private:
    std::string _path;
    int _descriptor;
};

} // namespace pipwall::server
