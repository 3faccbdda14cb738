/*
 * Claims a folder by holding a lock on its open descriptor from construction to destruction, and
 * uses the same descriptor to rename files inside it.
 */
#include "server/store/DataFolder.h"

#include "server/store/Database.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

namespace pipwall::server {

namespace {

// The default argument is evaluated at each call, so it picks up the current errno. Call it before
// anything else can overwrite that.
StoreError unusable(const std::string& path, std::error_code why = {errno, std::generic_category()})
{
    return StoreError("cannot use the data folder " + path + ": " + why.message());
}

} // namespace

DataFolder::DataFolder(const std::string& path) : _path(path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        throw unusable(path, error);
    // O_CLOEXEC keeps a program started by the server from inheriting the descriptor, and with it
    // the lock.
    _descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0)
        throw unusable(path);
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        // The error is built before `close`, which may change errno. The close is needed here
        // because a constructor that throws gets no destructor call.
        const StoreError failure = errno == EWOULDBLOCK
                                       ? StoreError("the data folder " + path + " is in use by another Pipwall")
                                       : unusable(path);
        close(_descriptor);
        throw failure;
    }
}

DataFolder::~DataFolder()
{
    close(_descriptor);
}

void DataFolder::rename(const std::string& from, const std::string& to) const
{
    // Syncing the folder makes the new name survive a crash; it does not sync the file's contents.
    if (renameat(_descriptor, from.c_str(), _descriptor, to.c_str()) != 0 || fsync(_descriptor) != 0)
        throw unusable(_path);
}

} // namespace pipwall::server
