#include "host/desktop/HomeFolder.h"

#include "engine/files/Files.h"
#include "engine/files/UserDefaults.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace pipwall {

std::string HomeFolder::defaultPath()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/pipwall";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/pipwall";
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set: name a folder with --home");
}

void HomeFolder::open() const
{
    std::error_code error;
    std::filesystem::create_directories(downloadsFolder(), error);
    if (error || access(_path.c_str(), W_OK) != 0)
        throw std::runtime_error("cannot write to the home folder " + _path);
    Files::shared().setWritablePath(downloadsFolder());
    UserDefaults::shared().open(preferencesFile());
}

} // namespace pipwall
