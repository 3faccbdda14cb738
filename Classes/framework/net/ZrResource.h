#pragma once

#include "engine/core/Callback.h"
#include "framework/net/HttpTransfer.h"
#include "framework/net/ResourceList.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pipwall {

/// The two channels of the resource store.
enum ResUpdateType : int {
    RES_UPDATE_DESIGN = 0,   ///< the configuration tables
    RES_UPDATE_RESOURCE = 1, ///< pictures, skeletons and sounds
};

/// How a check or a download has ended.
enum ResResult : int {
    RES_NET_FAILED = -2,
    RES_CHECK_UP_TO_DATE = 0,
    RES_CHECK_NEED_UPDATE = 1,
    RES_UPDATE_DONE = 2,
};

/// Keeps the app's files up to date in the writable path, and counts who uses which sprite sheet. Engine thread only.
///
/// At launch: `checkLocalRes`. Then for each channel: `prepareForUpdate`, `checkUpdate` and, after
/// RES_CHECK_NEED_UPDATE, `startUpdate`.
class ZrResource {
public:
    /// The result, and the bytes to download.
    using CheckCallback = Callback<ResResult, int>;
    /// The bytes stored so far, and the bytes expected.
    using ProgressCallback = Callback<int, int>;
    using CompletionCallback = Callback<ResResult>;

    /// First used once the host has set the writable path.
    static ZrResource* shared();
    ZrResource();

    /// The address of the resource store, ending in "/".
    void setStoreBase(std::string base) { _storeBase = std::move(base); }
    std::string getResourceUrl(const std::string& name) const;
    std::string getCacheFilePath(const std::string& name) const;
    int getCacheVersion(ResUpdateType type) const;

    /// Lets the files of a newer app replace older downloads, then puts the writable path on the search path.
    void checkLocalRes();
    /// Copies a packaged file into the writable path.
    bool copyFile(const std::string& name) const;
    void saveCacheResList() const;
    void setSearchPath() const;

    ResUpdateType getResUpdateType() const { return _updateType; }
    void setResUpdateType(ResUpdateType type) { _updateType = type; }
    /// Starts over. Whatever an earlier check or download still has under way is ignored from here on.
    void prepareForUpdate(ResUpdateType type);
    void checkUpdate(CheckCallback onResult);
    /// Downloads what the check has found. The completion comes once, after the local list has been saved; the files
    /// stored before a failure are kept, so the next check finds only the rest.
    void startUpdate(ProgressCallback onProgress, CompletionCallback onCompletion);
    void resUpdateStop();
    void clearResourceNeedUpdate() { _update.downloadList.clear(); }

    /// Counts one use of a sprite sheet, and loads its frames for the first.
    void useResource(const std::string& sheet);
    /// Gives one use back, and removes the frames after the last.
    void unuseResource(const std::string& sheet);
    /// Forgets all counts; the frames stay in the cache.
    void clearResources();
    /// Changes with every `clearResources`. A use counted in an earlier epoch must not be given back.
    int getUseEpoch() const { return _useEpoch; }

private:
    /// One channel's check and the download that follows it.
    struct Update {
        int localVersion = 0;
        int remoteVersion = 0;
        ResourceList remoteList;
        std::vector<std::string> downloadList;
        int totalBytes = 0;
        int downloadedBytes = 0;
        std::size_t filesLeft = 0;
        bool failed = false;
        CheckCallback onCheck;
        ProgressCallback onProgress;
        CompletionCallback onCompletion;
    };
    /// A sheet has one for as long as it is in use.
    struct ZrResourceItem {
        int useCount = 0;
    };
    using ReplyHandler = std::function<void(ZrHttpStatus, const std::string&)>;

    bool _initCacheDir();
    void takeOverPackagedFiles(const ResourceList& packaged);
    bool storeFile(const std::string& name, const std::string& bytes) const;

    void fetch(const std::string& name, ReplyHandler onReply);
    void queueTask(std::function<void()> task);
    void _onCheckResourceListVersion(ZrHttpStatus status, const std::string& body);
    void _onCheckResourceList(ZrHttpStatus status, const std::string& body);
    void reportCheck(ResResult result);
    void _onUpdateSingleResource(const std::string& name, ZrHttpStatus status, const std::string& body);
    void _onUpdateSingleResourceProgress();
    void finishDownload(ResResult result);
    void _callback(ResResult result);

    std::string _storeBase;
    std::string _cacheDir;
    ResourceList _localList;

    ResUpdateType _updateType = RES_UPDATE_DESIGN;
    Update _update;
    int _updateNumber = 0;

    std::map<std::string, ZrResourceItem> _usedSheets;
    int _useEpoch = 0;
};

} // namespace pipwall
