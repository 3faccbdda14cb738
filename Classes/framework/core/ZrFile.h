#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pipwall {

/// Replaces the file as a whole: after a crash or a full disk it holds either its old bytes or the new ones.
bool ZrFileWrite(const std::string& path, std::string_view bytes);
/// Nothing when the file cannot be read.
std::optional<std::string> ZrFileRead(const std::string& path);

/// Puts a "/" between the two unless `base` is empty or ends with one.
std::string ZrPathJoin(const std::string& base, const std::string& name);
/// The part before the last "/", or the whole path when it has none.
std::string ZrGetDirectoryFromPath(const std::string& path);
bool ZrPathExists(const std::string& path);
/// Asks the platform to make the directory and its parents.
bool ZrPathCreate(const std::string& path);

} // namespace pipwall
