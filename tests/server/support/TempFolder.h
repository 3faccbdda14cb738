/*
 * Makes a uniquely named folder and removes it with its content on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace pipwall::server {

/// A new, empty folder that goes with the object.
class TempFolder {
public:
    explicit TempFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path())
        : _path(parent / "pipwall-server-XXXXXX")
    {
        // mkdtemp writes the chosen name over the X's in place, so _path then holds the real path.
        if (!mkdtemp(_path.data()))
            throw std::runtime_error("cannot make " + _path);
    }

    ~TempFolder()
    {
        std::error_code ignored;
        // The overload with an error code does not throw on a failed removal, which matters in a
        // destructor.
        std::filesystem::remove_all(_path, ignored);
    }

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return _path; }

private:
    std::string _path;
};

} // namespace pipwall::server
