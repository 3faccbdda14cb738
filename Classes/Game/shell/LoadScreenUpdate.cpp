// The update road.
#include "Game/shell/LoadScreen.h"

#include "Game/data/GameStatic.h"
#include "Game/net/GameNetController.h"
#include "Game/shell/GameLayer.h"
#include "Game/shell/Settings.h"
#include "framework/core/ZrString.h"
#include "framework/net/ZrHttp.h"
#include "framework/platform/ZrDevice.h"

#include <algorithm>

namespace pipwall {
namespace {

constexpr char UPDATE_FAILED_TEXT[] = "更新资源失败,请检查网络！温馨提示：如果您是ios设备并且是第一次进入游戏，"
                                      "请切换到移动网络，获得网络权限后再进行游戏。";

/// Never so small that it would be shown as 0.00.
float megabytes(int bytes)
{
    // 5242880 bytes give 5.0, while 100 bytes would be about 0.0001 and are raised to 0.01.
    return std::max(0.01f, static_cast<float>(bytes) / 1024 / 1024);
}

// Reads the channel that checkChannel last handed to prepareForUpdate, so it holds for the check
// or download in progress.
bool isOnDesignChannel()
{
    return ZrResource::shared()->getResUpdateType() == RES_UPDATE_DESIGN;
}

} // namespace

// Runs on each entry into the scene and again when the player confirms a retry, so the whole road
// can start over from here.
void LoadScreen::getPackageConfig()
{
    setStatus("正在检测游戏版本...");
    ZrHttp::shared()->http({.url = Settings::shared().packageConfigBase + "serversConfig.json",
                            .onResult = {this, &LoadScreen::onGetPackageConfig}});
}

void LoadScreen::onGetPackageConfig(ZrHttpStatus status, const std::string& body)
{
    if (status != HTTP_STATUS_OK) {
        showQuestion(ALERT_REFETCH_CONFIG, UPDATE_FAILED_TEXT, this);
        return;
    }
    // Must come before checkVersion, which reads latestVersion from the configuration stored here.
    GameStatic::shared()->loadPackageConfig(body);
    checkVersion();
}

void LoadScreen::checkVersion()
{
    const Json::Value& latest = GameStatic::shared()->packageConfig["latestVersion"].value();
    // A value that is missing or not a string is compared as empty text, so asString is not called
    // on an unsuitable type. A negative result means that the running version is the older one.
    if (ZrVersionCompare(ZrGetCurrentVersion(), latest.isString() ? latest.asString() : "") < 0)
        showQuestion(ALERT_VERSION_TOO_OLD, "游戏版本过低，请魔法师及时更新！", this);
    else
        checkDesignUpdate();
}

void LoadScreen::checkDesignUpdate()
{
    setStatus("正在检测配置资源...");
    // The flag is cleared at the start of the design check, before it is known whether anything
    // has to be downloaded.
    GameStatic::shared()->setIsDesignNew(false);
    checkChannel(RES_UPDATE_DESIGN);
}

void LoadScreen::checkGameResUpdate()
{
    setStatus("正在检测游戏资源....");
    checkChannel(RES_UPDATE_RESOURCE);
}

void LoadScreen::checkChannel(ResUpdateType channel)
{
    // The channel has to be set before the check starts, because onCheckResource asks for it to
    // choose the next step.
    ZrResource::shared()->prepareForUpdate(channel);
    ZrResource::shared()->checkUpdate({this, &LoadScreen::onCheckResource});
}

// Follows a failed check as well as a failed download, so a retry after a broken download checks
// the same channel anew.
void LoadScreen::recheckChannel()
{
    if (isOnDesignChannel())
        checkDesignUpdate();
    else
        checkGameResUpdate();
}

void LoadScreen::onCheckResource(ResResult result, int totalBytes)
{
    if (result == RES_NET_FAILED) {
        showQuestion(ALERT_RECHECK, UPDATE_FAILED_TEXT, this);
    } else if (result == RES_CHECK_NEED_UPDATE) {
        offerUpdate(totalBytes);
    } else if (result == RES_CHECK_UP_TO_DATE && isOnDesignChannel()) {
        // Design data that is up to date leads on to the resource channel; the same result on that
        // channel ends the update road and starts the login.
        onDesignReady();
    } else if (result == RES_CHECK_UP_TO_DATE) {
        setProcessVisible(false);
        showLogin();
    }
}

// Off Wi-Fi a download may cost the player money.
void LoadScreen::offerUpdate(int totalBytes)
{
    // The state is the text last set through receiveJavaCall. Anything other than exactly "wifi",
    // an empty state included, leads to the question.
    if (GameNetController::shared()->getNetState() == "wifi") {
        doResUpdate();
        return;
    }
    const std::string size = ZrFormat("%.2f", megabytes(totalBytes));
    showQuestion(ALERT_UPDATE, ZrStringFromFormat("需要更新@1MB的资源，选择不更新将退出游戏。", size), this);
}

void LoadScreen::doResUpdate()
{
    // The bar serves both channels in turn, so it is set back to 0 before each download.
    setStatus("");
    setProcessVisible(true);
    setProcess(0);
    ZrResource::shared()->startUpdate({this, &LoadScreen::onUpdateResourceProgress},
                                      {this, &LoadScreen::onUpdateResource});
}

void LoadScreen::onUpdateResourceProgress(int doneBytes, int totalBytes)
{
    // The count is capped at the total, so the bar cannot pass its end and the comparison below
    // holds once everything has arrived.
    doneBytes = std::min(doneBytes, totalBytes);
    // With 1 MB of 4 MB done this gives 0.25 and the status ends in "1.000MB / 4.000MB". A total
    // of 0 shows a full bar instead of dividing by it.
    setProcess(totalBytes > 0 ? static_cast<float>(doneBytes) / totalBytes : 1);

    const float done = megabytes(doneBytes);
    const float total = megabytes(totalBytes);
    const char* activity = isOnDesignChannel() ? "正在下载配置资源" : "正在下载游戏资源";
    setStatus(done >= total ? "正在解压资源" : ZrFormat("%s:%.3fMB / %.3fMB", activity, done, total));
}

// A finished design download continues with the resource check on this screen, while finished
// resources set the login state again. A failed one hides the bar before asking.
void LoadScreen::onUpdateResource(ResResult result)
{
    if (result == RES_NET_FAILED) {
        setProcessVisible(false);
        showQuestion(ALERT_RECHECK, UPDATE_FAILED_TEXT, this);
    } else if (result == RES_UPDATE_DONE && isOnDesignChannel()) {
        onDesignReady();
    } else if (result == RES_UPDATE_DONE) {
        // This very screen may be drawn from replaced files, so everything starts again.
        GameLayer::instance()->setGameState(GAME_STATE_LOGIN);
    }
}

void LoadScreen::onDesignReady()
{
    // The new design data is taken over before the resource check begins. This step runs whether
    // or not a download was needed.
    GameStatic::shared()->designLoadOver();
    checkGameResUpdate();
}

} // namespace pipwall
