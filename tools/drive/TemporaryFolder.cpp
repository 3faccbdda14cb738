/*
 * Creates a uniquely named folder and deletes it with its contents.
 */
#include "tools/drive/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace pipwall {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "pipwall-XXXXXX")
{
    // mkdtemp overwrites the X's in place, so _path becomes the real name.
    if (!mkdtemp(_path.data()))
        throw std::runtime_error("cannot create " + _path);
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace pipwall
