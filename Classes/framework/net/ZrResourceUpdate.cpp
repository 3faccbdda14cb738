/*
 * Runs one channel's update as a chain of queued requests: the version, then the list, then the
 * files that the local list does not hold. Reply handlers start the next step and share `_update`,
 * which `prepareForUpdate` resets. Replies and delayed tasks carry the update number they were
 * made under and are dropped once it has changed. Stored files enter `_localList` one by one, but
 * its version moves only after the last, so a later check can pick up what is missing.
 */
#include "framework/net/ZrResource.h"

#include "framework/core/ZrAsync.h"
#include "framework/core/ZrData.h"
#include "framework/core/ZrString.h"
#include "framework/net/ZrHttp.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace pipwall {
namespace {

// Stops at INT_MAX, because the callbacks take an `int`. The sum is formed in size_t, where
// 2147483000 + 1000 does not overflow, and is then cut to 2147483647.
void addBytes(int& total, std::size_t bytes)
{
    total = static_cast<int>(std::min<std::size_t>(total + bytes, INT_MAX));
}

} // namespace

std::string ZrResource::getResourceUrl(const std::string& name) const
{
    return _storeBase + (_updateType == RES_UPDATE_RESOURCE ? "resource/" : "design/") + name;
}

void ZrResource::prepareForUpdate(ResUpdateType type)
{
    // Must change with each reset: the replies and tasks of the earlier update compare against it,
    // and would otherwise write into the fresh `_update`.
    ++_updateNumber;
    _updateType = type;
    _update = Update();
    _update.localVersion = getCacheVersion(type);
}

void ZrResource::fetch(const std::string& name, ReplyHandler onReply)
{
    // The number is copied when the request is made and compared when the reply comes, so a reply
    // to update 3 that arrives during update 4 does nothing.
    const auto ifCurrent = [this, onReply, update = _updateNumber](ZrHttpStatus status, const std::string& body) {
        if (update == _updateNumber)
            onReply(status, body);
    };
    ZrHttp::shared()->http({.url = getResourceUrl(name), .onResult = ifCurrent, .queued = true});
}

void ZrResource::queueTask(std::function<void()> task)
{
    ZrAsync::shared()->RunInMainLoopOnce([this, task, update = _updateNumber] {
        if (update == _updateNumber)
            task();
    });
}

void ZrResource::checkUpdate(CheckCallback onResult)
{
    _update.onCheck = std::move(onResult);
    fetch(REMOTE_VERSION_FILE, std::bind_front(&ZrResource::_onCheckResourceListVersion, this));
}

void ZrResource::_onCheckResourceListVersion(ZrHttpStatus status, const std::string& body)
{
    if (status != HTTP_STATUS_OK)
        return reportCheck(RES_NET_FAILED);
    _update.remoteVersion = ZrLeadingInteger(body);
    if (_update.localVersion >= _update.remoteVersion)
        return reportCheck(RES_CHECK_UP_TO_DATE);
    fetch(REMOTE_LIST_FILE, std::bind_front(&ZrResource::_onCheckResourceList, this));
}

void ZrResource::_onCheckResourceList(ZrHttpStatus status, const std::string& body)
{
    std::optional<ResourceList> remote = ResourceList::parse(zr_json_load(body));
    if (status != HTTP_STATUS_OK || !remote)
        return reportCheck(RES_NET_FAILED);
    _update.remoteList = std::move(*remote);
    for (const auto& [name, file] : _update.remoteList.files) {
        if (_localList.holds(name, file))
            continue;
        _update.downloadList.push_back(name);
        addBytes(_update.totalBytes, file.size);
    }
    reportCheck(_update.totalBytes > 0 ? RES_CHECK_NEED_UPDATE : RES_CHECK_UP_TO_DATE);
}

void ZrResource::reportCheck(ResResult result)
{
    _update.onCheck(result, _update.totalBytes);
}

void ZrResource::startUpdate(ProgressCallback onProgress, CompletionCallback onCompletion)
{
    _update.onProgress = std::move(onProgress);
    _update.onCompletion = std::move(onCompletion);
    // Set before the first fetch, since each stored file counts it down. An empty list would fetch
    // nothing and never complete, so this may only follow RES_CHECK_NEED_UPDATE.
    _update.filesLeft = _update.downloadList.size();
    for (const std::string& name : _update.downloadList)
        fetch(name, std::bind_front(&ZrResource::_onUpdateSingleResource, this, name));
}

void ZrResource::_onUpdateSingleResource(const std::string& name, ZrHttpStatus status, const std::string& body)
{
    if (status != HTTP_STATUS_OK || !storeFile(name, body)) {
        // `exchange` returns the old flag, so only the first failure reports. Requests dropped by
        // `clear` never call back, which leaves just a file already under way to arrive later.
        if (!std::exchange(_update.failed, true)) {
            ZrHttp::shared()->clear();
            finishDownload(RES_NET_FAILED);
        }
        return;
    }
    _localList.files[name] = _update.remoteList.files.at(name);
    addBytes(_update.downloadedBytes, body.size());
    // Queued before `finishDownload` can queue its tasks, so the last progress report precedes the
    // completion. The sums are read when the task runs, not here.
    queueTask([this] { _onUpdateSingleResourceProgress(); });

    if (_update.failed) {
        // This file was already on its way when another one failed, and the list may have been saved without it.
        saveCacheResList();
    } else if (--_update.filesLeft == 0) {
        (_updateType == RES_UPDATE_RESOURCE ? _localList.resVersion : _localList.designVersion) = _update.remoteVersion;
        // The version set above is only in memory until `resUpdateStop` saves the list.
        finishDownload(RES_UPDATE_DONE);
    }
}

void ZrResource::_onUpdateSingleResourceProgress()
{
    _update.onProgress(_update.downloadedBytes, _update.totalBytes);
}

// Through the task queue, so that both come after the progress reports that wait there.
void ZrResource::finishDownload(ResResult result)
{
    // Saving comes first, so the list has been written before the completion runs and perhaps
    // prepares the next channel.
    queueTask([this] { resUpdateStop(); });
    queueTask([this, result] { _callback(result); });
}

void ZrResource::resUpdateStop()
{
    clearResourceNeedUpdate();
    saveCacheResList();
}

void ZrResource::_callback(ResResult result)
{
    _update.onCompletion(result);
}

} // namespace pipwall
