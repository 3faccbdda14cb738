/*
 * Finds, checks and opens the folder that holds a player's files, and keeps the account id in it.
 * `open` proves that both folders take files before it points the engine at them.
 */
#include "host/desktop/HomeFolder.h"

#include "engine/files/Files.h"
#include "engine/files/UserDefaults.h"
#include "framework/core/ZrString.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

namespace pipwall {
namespace {

// Only trying it tells: permissions know nothing of a full disk.
bool takesFiles(const std::string& folder)
{
    // Errors are ignored because the probe's result covers them: without a folder, the write fails
    // as well.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string probe = folder + "/.probe";
    // The flush makes the write happen now, so that its failure shows in the stream's state.
    const bool written = static_cast<bool>(std::ofstream(probe) << '\n' << std::flush);
    std::filesystem::remove(probe, ignored);
    return written;
}

} // namespace

std::string HomeFolder::defaultPath()
{
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/pipwall";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/pipwall";
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set: name a folder with --home");
}

void HomeFolder::open() const
{
    for (const std::string& folder : {_path, downloadsFolder()}) {
        if (!takesFiles(folder))
            throw std::runtime_error("cannot write to the home folder: " + folder + " is read-only, full or no folder");
    }
    Files::shared().setWritablePath(downloadsFolder());
    UserDefaults::shared().open(preferencesFile());
}

std::string HomeFolder::accountId() const
{
    std::string id;
    if (std::filesystem::exists(accountFile())) {
        // A new id would cut the player off from the saved game.
        if (!(std::ifstream(accountFile()) >> id))
            throw std::runtime_error("cannot read an account id from " + accountFile());
        return id;
    }
    std::random_device chance;
    // Four draws of eight hexadecimal digits each make an id of 32. It is returned only once it is
    // on disk, or the next start would make up another.
    id = ZrFormat("%08x%08x%08x%08x", chance(), chance(), chance(), chance());
    if (!writeFileAtomically(accountFile(), id + '\n'))
        throw std::runtime_error("cannot write " + accountFile());
    return id;
}

} // namespace pipwall
