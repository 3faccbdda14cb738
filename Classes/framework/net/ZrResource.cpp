/*
 * Settles at launch which file list is valid, brings packaged files into the writable path and
 * points the engine's file search there. A saved local list wins; without one the packaged list is
 * adopted. If the packaged resource version is higher than the local one, the packaged files are
 * taken over before the list is saved. Separately from the files, use counts decide when a sprite
 * sheet's frames are loaded and removed.
 */
#include "framework/net/ZrResource.h"

#include "engine/core/Immortal.h"
#include "engine/files/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "framework/core/ZrData.h"
#include "framework/core/ZrFile.h"

namespace pipwall {
namespace {

bool ensureDirectory(const std::string& path)
{
    return ZrPathExists(path) || ZrPathCreate(path);
}

std::string packagedPath(const std::string& name)
{
    return ZrPathJoin(Files::shared().packagePath(), name);
}

} // namespace

ZrResource* ZrResource::shared()
{
    return &immortal<ZrResource>();
}

ZrResource::ZrResource()
{
    _initCacheDir();
}

bool ZrResource::_initCacheDir()
{
    _cacheDir = Files::shared().writablePath();
    return ensureDirectory(_cacheDir);
}

std::string ZrResource::getCacheFilePath(const std::string& name) const
{
    return ZrPathJoin(_cacheDir, name);
}

// A version missing from the list counts as 0, so a positive remote version is newer than it.
int ZrResource::getCacheVersion(ResUpdateType type) const
{
    return (type == RES_UPDATE_RESOURCE ? _localList.resVersion : _localList.designVersion).value_or(0);
}

void ZrResource::checkLocalRes()
{
    const ResourceList packaged =
        ResourceList::parse(zr_json_load_from_file(packagedPath(CLIENT_LIST_FILE))).value_or(ResourceList());
    const auto local = ResourceList::parse(zr_json_load_from_file(getCacheFilePath(LOCAL_LIST_FILE)));
    _localList = local.value_or(packaged);
    if (!local) {
        saveCacheResList();
    } else if (getCacheVersion(RES_UPDATE_RESOURCE) < packaged.resVersion.value_or(0)) {
        takeOverPackagedFiles(packaged);
        saveCacheResList();
    }
    setSearchPath();
}

// What could not be copied stays listed as it was, under the old version, so that the next launch tries again.
void ZrResource::takeOverPackagedFiles(const ResourceList& packaged)
{
    // With local version 3 and packaged version 5, one failed copy leaves the version at 3, so the
    // comparison in `checkLocalRes` calls this again at the next launch. Only the resource version
    // moves here; the design version stays.
    bool complete = true;
    for (const auto& [name, file] : packaged.files) {
        if (_localList.holds(name, file) || copyFile(name))
            _localList.files[name] = file;
        else
            complete = false;
    }
    if (complete)
        _localList.resVersion = packaged.resVersion;
}

bool ZrResource::copyFile(const std::string& name) const
{
    const std::optional<std::string> bytes = ZrFileRead(packagedPath(name));
    return bytes && storeFile(name, *bytes);
}

bool ZrResource::storeFile(const std::string& name, const std::string& bytes) const
{
    const std::string path = getCacheFilePath(name);
    // The engine may remember the packaged file under this name.
    Files::shared().forgetFullPaths();
    return ensureDirectory(ZrGetDirectoryFromPath(path)) && ZrFileWrite(path, bytes);
}

void ZrResource::saveCacheResList() const
{
    ZrFileWrite(getCacheFilePath(LOCAL_LIST_FILE), _localList.toText());
}

void ZrResource::setSearchPath() const
{
    Files::shared().setSearchPaths({_cacheDir});
}

void ZrResource::useResource(const std::string& sheet)
{
    // The subscript creates a missing item with count 0, so the first use makes it 1 and loads the
    // sheet; a second makes it 2 and loads nothing.
    if (++_usedSheets[sheet].useCount == 1)
        SpriteFrameCache::shared().addSheet(sheet);
}

void ZrResource::unuseResource(const std::string& sheet)
{
    const auto item = _usedSheets.find(sheet);
    // A sheet without a count is ignored, as after `clearResources`. If it has been used anew
    // since then, a late return would take away the new user's count, so callers compare
    // `getUseEpoch` first.
    if (item == _usedSheets.end() || --item->second.useCount > 0)
        return;
    _usedSheets.erase(item);
    SpriteFrameCache::shared().removeSheet(sheet);
}

void ZrResource::clearResources()
{
    _usedSheets.clear();
    ++_useEpoch;
}

} // namespace pipwall
