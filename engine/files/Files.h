#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pipwall {

/// Finds the game's files by name: in the search paths first, then among the packaged assets. Engine thread only.
class Files {
public:
    static Files& shared();
    Files();

    /// The folder of the packaged assets, ending in "/". At first ../assets, seen from the running program's folder.
    const std::string& packagePath() const { return _packagePath; }
    void setPackagePath(const std::string& folder);

    /// The folder for downloads, ending in "/"; empty until the host has set it, which also creates it.
    const std::string& writablePath() const { return _writablePath; }
    void setWritablePath(const std::string& folder);

    /// The folders that are asked, in order, before the packaged assets.
    void setSearchPaths(const std::vector<std::string>& folders);

    /// Where the named file is; empty if nowhere. An absolute name stands for itself. Answers are remembered.
    std::string fullPath(const std::string& name);
    /// Forgets the remembered answers, so that a file which has since appeared in a search path is found.
    void forgetFullPaths() { _fullPaths.clear(); }

    bool exists(const std::string& name) { return !fullPath(name).empty(); }
    /// The bytes of the named file, or nothing if it cannot be found or read.
    std::optional<std::string> read(const std::string& name);

private:
    std::string _packagePath;
    std::string _writablePath;
    std::vector<std::string> _searchPaths;
    std::unordered_map<std::string, std::string> _fullPaths;
};

/// The bytes at a path, without any search. Any thread.
std::optional<std::string> readFile(const std::string& path);

/// Replaces the file in one step: a crash leaves the old content or the new, never a part. Any thread.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

} // namespace pipwall
