/*
 * Thin helpers for files and paths. Directories are made on the Java side, where only the exact
 * reply "true" counts as success.
 */
#include "framework/core/ZrFile.h"

#include "engine/files/Files.h"
#include "framework/platform/JavaBridge.h"

#include <unistd.h>

namespace pipwall {

bool ZrFileWrite(const std::string& path, std::string_view bytes)
{
    return writeFileAtomically(path, bytes);
}

std::optional<std::string> ZrFileRead(const std::string& path)
{
    return readFile(path);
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
    // Asks for read permission, so a path that exists but cannot be read counts as absent.
    return access(path.c_str(), R_OK) == 0;
}

bool ZrPathCreate(const std::string& path)
{
    return cpCallJavaSimple("MKDir", path) == "true";
}

} // namespace pipwall
