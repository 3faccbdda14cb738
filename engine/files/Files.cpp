/*
 * Resolves asset names to full paths and reads and writes whole files. Names go through fullPath,
 * which remembers what it finds until a change of folders clears the answers; the free functions
 * at the end take plain paths and touch no shared state.
 */
#include "engine/files/Files.h"

#include "engine/core/Immortal.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace pipwall {

namespace fs = std::filesystem;

namespace {

using OpenFile = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

// Joining an empty component adds a slash only where none is: from /game, both "mods" and "mods/"
// become "/game/mods/". Callers can then append a name directly.
std::string asFolder(const std::string& path)
{
    std::error_code ignored;
    return (fs::absolute(path, ignored) / "").string();
}

bool isFile(const std::string& path)
{
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool writeToDisk(const std::string& path, std::string_view bytes)
{
    const OpenFile file(std::fopen(path.c_str(), "wb"));
    // fwrite returns 0 for zero bytes, so empty content has to skip it. The flush hands the buffer
    // to the kernel before fsync forces it to disk; in the other order fsync would miss buffered
    // bytes.
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

} // namespace

Files& Files::shared()
{
    return immortal<Files>();
}

Files::Files()
{
    std::error_code ignored;
    // Two steps up from the program: /opt/game/bin/run gives /opt/game/assets.
    setPackagePath(fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "assets");
}

void Files::setPackagePath(const std::string& folder)
{
    _packagePath = asFolder(folder);
    forgetFullPaths();
}

void Files::setWritablePath(const std::string& folder)
{
    _writablePath = asFolder(folder);
    std::error_code ignored; // whoever writes there learns of it
    fs::create_directories(_writablePath, ignored);
}

void Files::setSearchPaths(const std::vector<std::string>& folders)
{
    _searchPaths.clear();
    for (const std::string& folder : folders)
        _searchPaths.push_back(asFolder(folder));
    forgetFullPaths();
}

std::string Files::fullPath(const std::string& name)
{
    if (name.starts_with('/'))
        return isFile(name) ? name : std::string();
    if (const auto known = _fullPaths.find(name); known != _fullPaths.end())
        return known->second;

    for (const std::string& folder : _searchPaths) {
        if (isFile(folder + name))
            return _fullPaths[name] = folder + name;
    }
    if (isFile(_packagePath + name))
        return _fullPaths[name] = _packagePath + name;
    // A miss is not remembered, so the next call looks on disk again.
    return {};
}

std::optional<std::string> Files::read(const std::string& name)
{
    return readFile(fullPath(name));
}

std::optional<std::string> readFile(const std::string& path)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    const OpenFile file(error ? nullptr : std::fopen(path.c_str(), "rb"));
    if (!file)
        return std::nullopt;

    std::string bytes(size, '\0');
    // A file that shrank after its size was taken counts as unreadable, rather than being returned
    // with zero bytes at its end.
    if (std::fread(bytes.data(), 1, size, file.get()) != size)
        return std::nullopt;
    return bytes;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes)
{
    // The draft lies beside its target because rename cannot cross file systems. The thread id
    // keeps two threads that write the same path from sharing a draft.
    const std::string draft = path + ".tmp" + std::to_string(gettid());
    if (writeToDisk(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    std::remove(draft.c_str());
    return false;
}

} // namespace pipwall
