/*
 * Reads, replaces and lists files, treating contents as raw bytes.
 */
#include "bake/core/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace pipwall::bake {

namespace fs = std::filesystem;

std::string readFile(const Path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const Path& file, std::string_view bytes)
{
    // A bare file name has no parent until it is made absolute.
    fs::create_directories(fs::absolute(file).parent_path());
    // The partial file lies in the same folder, so the rename stays on one file system; the thread
    // id keeps parallel writers apart.
    const Path partial = file.string() + ".part" + std::to_string(gettid());
    std::ofstream out(partial, std::ios::binary);
    out << bytes;
    // Closing flushes, so a late write error is seen before the old file is replaced.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
    fs::rename(partial, file);
}

std::vector<Path> listFiles(const Path& path)
{
    if (fs::is_regular_file(path))
        return {path};
    std::vector<Path> files;
    if (fs::is_directory(path))
        for (const auto& entry : fs::recursive_directory_iterator(path))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    // Directory order is unspecified.
    std::ranges::sort(files);
    return files;
}

} // namespace pipwall::bake
