#include "framework/core/ZrFile.h"

#include "framework/platform/JavaBridge.h"

#include <cstdio>
#include <memory>

#include <unistd.h>

namespace pipwall {
namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

bool writeThrough(const std::string& path, std::string_view bytes)
{
    const File file(std::fopen(path.c_str(), "wb"));
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

} // namespace

bool ZrFileWrite(const std::string& path, std::string_view bytes)
{
    const std::string partial = path + ".partial~";
    if (writeThrough(partial, bytes) && std::rename(partial.c_str(), path.c_str()) == 0)
        return true;
    unlink(partial.c_str());
    return false;
}

std::optional<std::string> ZrFileRead(const std::string& path)
{
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return std::nullopt;
    std::string bytes;
    char chunk[BUFSIZ];
    while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, file.get()))
        bytes.append(chunk, count);
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}

std::string ZrPathJoin(const std::string& base, const std::string& name)
{
    return base.empty() || base.ends_with('/') ? base + name : base + '/' + name;
}

std::string ZrGetDirectoryFromPath(const std::string& path)
{
    return path.substr(0, path.rfind('/'));
}

bool ZrPathExists(const std::string& path)
{
    return access(path.c_str(), R_OK) == 0;
}

bool ZrPathCreate(const std::string& path)
{
    return cpCallJavaSimple("MKDir", path) == "true";
}

} // namespace pipwall
